/*
 * Checks that the word tables behind the rivals' names keep their exact sizes and hold only
 * distinct, plain words of the expected lengths.
 */
#include "framework/common_ui/leaderboards/rival_words.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace Daub {
namespace {

void ExpectDistinctWords(std::span<const std::string_view> words, size_t count, size_t shortest, size_t longest) {
    EXPECT_EQ(words.size(), count);
    std::set<std::string> seen;
    for (const std::string_view word : words) {
        EXPECT_TRUE(word.size() >= shortest && word.size() <= longest) << word;
        std::string lower(word);
        // The lambda takes an unsigned char because tolower is undefined for negative values.
        // Words are compared in lower case, so "Max" and "max" would count as the same word.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos) << word;
        EXPECT_TRUE(seen.insert(lower).second) << word;
    }
}

TEST(RivalWords, TablesKeepTheirSizesAndHoldNoWordTwice) {
    ExpectDistinctWords(RivalWords::Names(), 215, 2, 9);
    ExpectDistinctWords(RivalWords::Adjectives(), 1310, 3, 15);
}

}  // namespace
}  // namespace Daub
