// Keeps the running tweens and plays them on once a frame, in the order in which they were made.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Daub {

struct Timeline;

class TweenRunner {
public:
    std::shared_ptr<Timeline> Create();
    void Reserve(size_t count) { timelines.reserve(count); }
    void Kill(const Tracked& target);
    void Update();
    size_t Count() const { return timelines.size(); }

private:
    std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace Daub
