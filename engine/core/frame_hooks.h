// Lets parts of the engine that are not components take their turn at the start of every frame.
#pragma once

#include <deque>
#include <functional>

namespace Daub {

struct FrameHooks {
    using Hook = std::function<void()>;

    // Hand over the results of file and network work that has finished meanwhile.
    std::deque<Hook> deliver;
    // Block until such work has finished. Only runs on virtual time call them, to come out the same every time.
    std::deque<Hook> settle;
    // Run a few times a second while the app is paused and has no frames.
    std::deque<Hook> whilePaused;
};

}  // namespace Daub
