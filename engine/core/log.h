// The log: three levels, written to standard error and offered to listeners such as the console.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Daub::Log {

enum class Level { INFO, WARNING, ERROR };

// Main thread only.
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception& exception);

// Runs the action and logs an exception instead of letting it through.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& exception) {
        Exception(exception);
    }
}

// Hears every line for as long as it lives.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback onLine);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Callback callback;
};

}  // namespace Daub::Log
