// Puts the process into a time zone for as long as it lives.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Daub {

class TimeZone {
public:
    explicit TimeZone(const char* name) {
        if (const char* current = std::getenv("TZ")) previous = current;
        setenv("TZ", name, 1);
        tzset();
    }
    ~TimeZone() {
        previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

}  // namespace Daub
