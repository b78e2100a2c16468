// Collects the errors and warnings that are logged while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Daub {

struct LogCapture {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    Log::Listener listener{[this](Log::Level level, std::string_view line) {
        if (level != Log::Level::INFO) (level == Log::Level::ERROR ? errors : warnings).emplace_back(line);
    }};
};

}  // namespace Daub
