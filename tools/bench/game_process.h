// The real game, running in a process of its own and watched through its log.
#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace Daub {

class GameProcess {
public:
    explicit GameProcess(std::string dataDir);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    // Has it quit in good order.
    ~GameProcess();

    // Waits for the text to be logged, and answers the seconds since just before the process was made.
    double SecondsUntil(std::string_view text);
    pid_t Id() const { return id; }

private:
    pid_t id = 0;
    int logPipe = -1;
    double startMs = 0;
    std::string log;
};

}  // namespace Daub
