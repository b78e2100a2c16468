/*
 * Turns each event into one line of JSON and appends it to a file of limited size. The senders
 * differ only in the fields they hand to Record, which adds the time, the type and the current
 * dimensions. Remote values take another path: Initialize copies them from a file into a map and
 * then calls the subscribers, and until then each lookup gives the caller's default.
 */
#include "platform/desktop/desktop_analytics.h"

#include <array>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/time/wall_clock.h"

namespace Daub {
namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path DataFile(const char* name) {
    return std::filesystem::path(Engine::Options().dataDir) / name;
}

// The file is kept open, since events come in the midst of play.
bool AppendLine(std::ofstream& file, const std::string& line) {
    const std::filesystem::path path = DataFile(DesktopAnalytics::EVENTS_FILE);
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // With 999,989 bytes in the file, a line of 10 still goes in and its line break makes
    // 1,000,000; with 999,990 the file is full. The error is tested first because the size means
    // nothing after a failure.
    const bool isFull = !error && size + line.size() >= DesktopAnalytics::MAX_EVENTS_FILE_SIZE;
    // When the file has been deleted, the open stream would go on writing to what no longer has a
    // name. Closing it makes the code below create the file anew, and also gives a failed stream a
    // fresh start.
    if (error || isFull || !file) file.close();
    if (isFull) {
        // This replaces the older file, so two files at most are kept. If it fails, the event is
        // dropped and the next one tries again.
        std::filesystem::rename(path, DataFile(DesktopAnalytics::OLDER_EVENTS_FILE), error);
        if (error) return false;
    }
    if (!file.is_open()) file.open(path, std::ios::app);
    return static_cast<bool>(file << line << '\n' << std::flush);
}

}  // namespace

struct DesktopAnalytics::Event {
    Json fields;
};

void DesktopAnalytics::Initialize() {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(DataFile(REMOTE_VALUES_FILE), ignored)) return;
    // Parsing without exceptions gives a discarded value for bad text, which then fails the test
    // for an object.
    const auto values = nlohmann::json::parse(std::ifstream(DataFile(REMOTE_VALUES_FILE)), nullptr, false);
    if (!values.is_object()) {
        Log::Warning("{} is not a JSON object and is ignored", REMOTE_VALUES_FILE);
        return;
    }
    for (const auto& [key, value] : values.items()) {
        // Strings are stored bare and other simple values as their JSON text, so 5 becomes "5" and
        // true becomes "true". Arrays and objects are left out.
        if (value.is_primitive()) remoteValues[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    // Goes through a copy, because a callback may subscribe another one and so move the vector's
    // elements.
    for (const auto& onUpdated : std::vector(subscribers)) onUpdated();
}

void DesktopAnalytics::SendDesignEvent(std::string_view name, float value) {
    Record("design", {{{"name", name}, {"value", value}}});
}

void DesktopAnalytics::SendProgressionEvent(Progression status, std::string_view id) {
    // In the order of Progression, whose value is the index.
    constexpr std::array NAMES{"start", "complete", "fail"};
    Record("progression", {{{"status", NAMES.at(static_cast<size_t>(status))}, {"id", id}}});
}

void DesktopAnalytics::SendResourceEvent(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                                         std::string_view itemId) {
    Record("resource", {{{"flow", flow == Flow::SOURCE ? "source" : "sink"},
                         {"currency", currency},
                         {"amount", amount},
                         {"itemType", itemType},
                         {"itemId", itemId}}});
}

void DesktopAnalytics::SendErrorEvent(Severity severity, std::string_view message) {
    // In the order of Severity, as above.
    constexpr std::array NAMES{"info", "warning", "error"};
    Record("error", {{{"severity", NAMES.at(static_cast<size_t>(severity))}, {"message", message}}});
}

void DesktopAnalytics::Record(std::string_view type, const Event& event) {
    Json line{{"time", WallClock::Format(WallClock::UtcNow()) + "Z"}, {"type", type}};
    line.update(event.fields);
    for (const auto& [dimension, value] : dimensions) line["dimension" + std::to_string(dimension)] = value;
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw. The flag is touched only after a failure, so the warning comes once in a run of
    // failures and is not repeated later.
    if (!AppendLine(eventsFile, line.dump(-1, ' ', false, Json::error_handler_t::replace)) &&
        !std::exchange(warnedOfFailure, true)) {
        Log::Warning("Could not write {}", DataFile(EVENTS_FILE).string());
    }
}

// Whoever subscribes after Initialize is not called for the values already read, but can look them
// up at once.
void DesktopAnalytics::SubscribeToRemoteValues(std::function<void()> onUpdated) {
    subscribers.push_back(std::move(onUpdated));
}

std::string DesktopAnalytics::GetRemoteValue(const std::string& key, const std::string& defaultValue) const {
    const auto found = remoteValues.find(key);
    return found == remoteValues.end() ? defaultValue : found->second;
}

}  // namespace Daub
