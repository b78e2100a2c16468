// The words that the leaderboard's rivals are named from. A rival's name is drawn by index from its rank, so adding,
// removing or moving a word renames rivals.
#pragma once

#include <span>
#include <string_view>

namespace Daub::RivalWords {

// Given names of 2 to 9 ASCII letters, nearly all capitalised.
std::span<const std::string_view> Names();

// English adjectives of 3 to 15 characters, nearly all in lower case.
std::span<const std::string_view> Adjectives();

}  // namespace Daub::RivalWords
