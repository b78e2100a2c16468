// A reason why the program cannot start, worded as the one line that the player gets to see.
#pragma once

#include <stdexcept>

namespace Daub {

class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Daub
