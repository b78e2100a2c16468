/*
 * Sends each line to standard error first and then to the registered listeners, in the order they
 * registered.
 */
#include "engine/core/log.h"

#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Daub::Log {
namespace {

// Created on first use, so a listener can register even during static initialisation.
std::vector<const Listener::Callback*>& Callbacks() {
    static std::vector<const Listener::Callback*> callbacks;
    return callbacks;
}

spdlog::logger MakeLogger() {
    spdlog::logger logger("daub", std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger.set_pattern("[%l] %v");
    return logger;
}

spdlog::level::level_enum ToLibraryLevel(Level level) {
    if (level == Level::INFO) return spdlog::level::info;
    return level == Level::WARNING ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view message) {
    static spdlog::logger logger = MakeLogger();
    logger.log(ToLibraryLevel(level), spdlog::string_view_t(message.data(), message.size()));

    // A listener that logs must not hear itself without end.
    static bool notifying = false;
    // A nested call still writes its line, but returns before the listeners. That also covers an
    // exception from a listener, which Guarded logs through Write.
    if (std::exchange(notifying, true)) return;
    for (const Listener::Callback* callback : Callbacks()) Guarded([&] { (*callback)(level, message); });
    notifying = false;
}

void Exception(const std::exception& exception) {
    Error("Exception: {}", exception.what());
}

Listener::Listener(Callback onLine) : callback(std::move(onLine)) {
    // The list holds the member's address, which is why a Listener cannot be copied.
    Callbacks().push_back(&callback);
}

Listener::~Listener() {
    std::erase(Callbacks(), &callback);
}

}  // namespace Daub::Log
