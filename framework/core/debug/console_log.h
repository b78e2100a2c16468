// The latest lines of the log, kept for the console's window.
#pragma once

#include <deque>
#include <string>

#include "engine/core/log.h"

namespace Daub {

class ConsoleLog {
public:
    static constexpr size_t MAX_ENTRIES = 100;

    struct Entry {
        Log::Level level = Log::Level::INFO;
        std::string text;
    };

    // Oldest first.
    const std::deque<Entry>& Entries() const { return entries; }
    // How many there have been, those that were dropped included.
    size_t TotalCount() const { return totalCount; }

private:
    void Add(Log::Level level, std::string_view text) {
        if (entries.size() == MAX_ENTRIES) entries.pop_front();
        entries.push_back({level, std::string(text)});
        ++totalCount;
    }

    std::deque<Entry> entries;
    size_t totalCount = 0;
    Log::Listener listener{[this](Log::Level level, std::string_view text) { Add(level, text); }};
};

}  // namespace Daub
