/*
 * Splits a command line into words and converts single words into typed values.
 * ConsoleCommand::Bind calls the Parse specialization that fits each parameter; those for numbers
 * and bool throw a CommandError quoting a word they cannot accept, while text passes unchanged.
 * The NAME strings are what Usage prints in angle brackets.
 */
#include "framework/core/debug/console_command.h"

#include <charconv>
#include <cmath>

namespace Daub {
namespace {

template <class Number>
Number ParseNumber(const std::string& word, std::string_view expected) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up: from_chars reads 12 from "12abc", but stops before the end.
    // It reports a value out of range as an error, yet accepts "inf" and "nan" for a float, which
    // the last test refuses.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw CommandError(fmt::format("\"{}\" is not {}", word, expected));
    }
    return value;
}

}  // namespace

template <>
const std::string_view CommandArgument<int>::NAME = "int";
template <>
const std::string_view CommandArgument<float>::NAME = "float";
template <>
const std::string_view CommandArgument<bool>::NAME = "bool";
template <>
const std::string_view CommandArgument<std::string>::NAME = "text";

template <>
int CommandArgument<int>::Parse(const std::string& word) {
    return ParseNumber<int>(word, "a whole number of 32 bits");
}

template <>
float CommandArgument<float>::Parse(const std::string& word) {
    return ParseNumber<float>(word, "a number");
}

template <>
bool CommandArgument<bool>::Parse(const std::string& word) {
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    throw CommandError(fmt::format("\"{}\" is neither true nor false", word));
}

template <>
std::string CommandArgument<std::string>::Parse(const std::string& word) {
    return word;
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char c : line) {
        if (!inQuotes && (c == ' ' || c == '\t')) {
            inWord = false;
            continue;
        }
        // The word is opened before the quote is looked at, so "" gives an empty word. Quotes
        // within a word do not split it: a"b c"d becomes ab cd. An unclosed quote runs to the end
        // of the line.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (c == '"') {
            inQuotes = !inQuotes;
        } else {
            words.back() += c;
        }
    }
    return words;
}

std::string ConsoleCommand::FullName() const {
    return namespaceName.empty() ? name : namespaceName + "." + name;
}

std::string ConsoleCommand::Usage() const {
    std::string usage = FullName();
    for (const std::string_view parameter : parameters) usage += fmt::format(" <{}>", parameter);
    return usage;
}

}  // namespace Daub
