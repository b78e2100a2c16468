// Keeps the started routines and resumes each when its wait is over, in the order in which they were started.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace Daub {

class Component;

struct RunningRoutine {
    Routine root;
    const Component* owner = nullptr;
    // The innermost awaited routine and its wait, which lives in that routine's frame.
    std::coroutine_handle<> innermost;
    const Wait* wait = nullptr;
    double dueTime = 0;
    int64_t waitingSince = 0;
    bool ended = false;
};

class RoutineScheduler {
public:
    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void BeginWait(RunningRoutine& routine, std::coroutine_handle<> frame, const Wait& wait) const;

    void Update();
    void EndFrame();
    // Releases the frames of ended routines. Never called from inside one.
    void Sweep();

    size_t Count() const { return routines.size(); }

private:
    static bool IsDue(const RunningRoutine& routine);
    static void Resume(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    int64_t frameEnds = 0;
};

}  // namespace Daub
