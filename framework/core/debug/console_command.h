// A console command: a function whose typed arguments are parsed from the words of a command line.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace Daub {

// Thrown by a command to refuse its arguments. The console shows the message.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The types that a command can take. Parse throws a CommandError.
template <class T>
struct CommandArgument {
    static const std::string_view NAME;
    static T Parse(const std::string& word);
};

// clang-format off
template <> const std::string_view CommandArgument<int>::NAME;
template <> const std::string_view CommandArgument<float>::NAME;
template <> const std::string_view CommandArgument<bool>::NAME;
template <> const std::string_view CommandArgument<std::string>::NAME;
template <> int CommandArgument<int>::Parse(const std::string& word);
template <> float CommandArgument<float>::Parse(const std::string& word);
template <> bool CommandArgument<bool>::Parse(const std::string& word);
template <> std::string CommandArgument<std::string>::Parse(const std::string& word);
// clang-format on

// Blanks separate the words, except between double quotes.
std::vector<std::string> SplitCommandLine(std::string_view line);

struct ConsoleCommand {
    using Words = std::span<const std::string>;

    std::string name;
    std::string namespaceName;
    std::string description;
    std::vector<std::string_view> parameters;
    // Takes one word for each parameter, and answers the result as text, if there is one.
    std::function<std::string(Words)> run;

    // "time.slowdown"
    std::string FullName() const;
    // "chestroom.setkeys <int>"
    std::string Usage() const;

    template <class Result, class... Args>
    void Bind(std::function<Result(Args...)> method) {
        parameters = {CommandArgument<std::decay_t<Args>>::NAME...};
        run = [method = std::move(method)]([[maybe_unused]] Words words) {
            [[maybe_unused]] size_t next = 0;
            // The braces fix the order of evaluation.
            const std::tuple<std::decay_t<Args>...> values{
                CommandArgument<std::decay_t<Args>>::Parse(words[next++])...};
            if constexpr (std::is_void_v<Result>) {
                std::apply(method, values);
                return std::string();
            } else {
                return fmt::format("{}", std::apply(method, values));
            }
        };
    }
};

}  // namespace Daub
