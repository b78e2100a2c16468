/*
 * Turns a key into its name and back through one table indexed by the enum's values, so a new key
 * needs its name at the same place in the table as in the enum.
 */
#include "engine/input/keyboard_key.h"

#include <algorithm>
#include <array>

namespace Daub {
namespace {

// clang-format off
constexpr auto NAMES = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Escape", "Return", "Backspace", "Delete", "Tab", "Space", "Home", "End",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "LeftShift", "RightShift",
    "BackQuote", "Period", "Comma", "Slash", "Semicolon", "Quote", "LeftBracket", "RightBracket",
});
// clang-format on
static_assert(NAMES.size() == KEYBOARD_KEY_COUNT);

}  // namespace

std::string_view KeyName(KeyboardKey key) {
    // A value outside the enum throws std::out_of_range.
    return NAMES.at(static_cast<size_t>(key));
}

std::optional<KeyboardKey> KeyByName(std::string_view name) {
    // The match is exact: "r" finds nothing.
    const auto* found = std::ranges::find(NAMES, name);
    if (found == NAMES.end()) return std::nullopt;
    return static_cast<KeyboardKey>(found - NAMES.begin());
}

}  // namespace Daub
