/*
 * Holds a shared record for each started routine and moves it on when its wait is over. Start runs
 * a routine up to its first wait, BeginWait notes what it waits for, Update and EndFrame resume it
 * when that is due, and Sweep destroys the frames of ended ones. Stopping only sets a flag,
 * because the routine's code may still be on the call stack.
 */
#include "engine/routines/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/time/time.h"

namespace Daub {
namespace {

// Absorbs rounding, so that a wait of a whole number of frames takes exactly that many.
constexpr double TIME_TOLERANCE = 1e-6;

}  // namespace

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = &owner;
    running->innermost = routine.frame;
    // Must be set before the first resume, since a wait finds its record through the promise.
    routine.frame.promise().running = running.get();
    running->root = std::move(routine);
    routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->owner == &owner) routine->ended = true;
    }
}

void RoutineScheduler::BeginWait(RunningRoutine& routine, std::coroutine_handle<> frame, const Wait& wait) const {
    routine.innermost = frame;
    routine.wait = &wait;
    // Ends of frames have their own count. A wait begun during an EndFrame notes the count already
    // raised there, so it is not due until the next one.
    routine.waitingSince = wait.kind == Wait::Kind::END_OF_FRAME ? frameEnds : Time::Frame();
    routine.dueTime = (wait.kind == Wait::Kind::SECONDS ? Time::Now() : Time::UnscaledNow()) + wait.seconds;
}

void RoutineScheduler::Update() {
    // NOLINTNEXTLINE(modernize-loop-convert): a resumed routine may start others.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // Refers to the shared record and not to the list's slot, so it survives the list growing.
        // Routines started meanwhile lie beyond `count` and have already had their first step.
        RunningRoutine& routine = *routines[i];
        // A wait's condition is called from here, outside the coroutine, so its exception ends the
        // routine here. What a routine's own body throws is kept in its promise.
        try {
            if (!routine.ended && IsDue(routine)) Resume(routine);
        } catch (const std::exception& exception) {
            Log::Exception(exception);
            routine.ended = true;
        }
    }
}

void RoutineScheduler::EndFrame() {
    ++frameEnds;
    // NOLINTNEXTLINE(modernize-loop-convert): a resumed routine may start others.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (!routine.ended && routine.wait->kind == Wait::Kind::END_OF_FRAME && routine.waitingSince < frameEnds) {
            Resume(routine);
        }
    }
}

void RoutineScheduler::Sweep() {
    // The frames go first, while the list is whole.
    // NOLINTNEXTLINE(modernize-loop-convert): their locals' destructors may start or stop routines.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        // The assignment swaps, so root is already empty when the old frame is destroyed with the
        // temporary.
        if (routines[i]->ended) routines[i]->root = Routine();
    }
    // Goes by the empty frame and not by `ended`: a destructor above may have stopped a routine
    // whose frame still exists.
    std::erase_if(routines, [](const auto& routine) { return !routine->root.frame; });
}

bool RoutineScheduler::IsDue(const RunningRoutine& routine) {
    // A wait begun in this frame is never due in it, however short its time.
    if (routine.waitingSince >= Time::Frame()) return false;
    switch (routine.wait->kind) {
        case Wait::Kind::FRAME: return true;
        case Wait::Kind::SECONDS: return Time::Now() + TIME_TOLERANCE >= routine.dueTime;
        case Wait::Kind::REAL_SECONDS: return Time::UnscaledNow() + TIME_TOLERANCE >= routine.dueTime;
        case Wait::Kind::CONDITION: return routine.wait->condition();
        case Wait::Kind::END_OF_FRAME: break;
    }
    return false;
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    routine.innermost.resume();
    if (!routine.root.frame.done()) return;
    routine.ended = true;
    // Rethrows the exception kept by the root's promise, if there is one, inside the guard.
    Log::Guarded([&] { routine.root.await_resume(); });
}

}  // namespace Daub
