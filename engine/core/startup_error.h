// A reason why the program cannot start, worded as the one line that the player gets to see.
#pragma once

#include <stdexcept>

namespace Daub {

class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reason lies in a configuration file or in an override of one.
class SettingError : public StartupError {
public:
    using StartupError::StartupError;
};

}  // namespace Daub
