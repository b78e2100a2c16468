// The keys that the game can tell apart, and their names.
#pragma once

#include <optional>
#include <string_view>

namespace Daub {

// clang-format off
enum class KeyboardKey {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    ESCAPE, RETURN, BACKSPACE, DELETE, TAB, SPACE, HOME, END,
    LEFT_ARROW, RIGHT_ARROW, UP_ARROW, DOWN_ARROW, LEFT_SHIFT, RIGHT_SHIFT,
    BACK_QUOTE, PERIOD, COMMA, SLASH, SEMICOLON, QUOTE, LEFT_BRACKET, RIGHT_BRACKET,
};
// clang-format on

inline constexpr int KEYBOARD_KEY_COUNT = static_cast<int>(KeyboardKey::RIGHT_BRACKET) + 1;

// "R", "Period", "LeftBracket".
std::string_view KeyName(KeyboardKey key);
std::optional<KeyboardKey> KeyByName(std::string_view name);

}  // namespace Daub
