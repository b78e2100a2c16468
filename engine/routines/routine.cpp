/*
 * Passes control between nested routines by returning the coroutine to run next, and hands waits
 * to the scheduler. A started routine and those it awaits share one RunningRoutine, whose ended
 * flag stops them together.
 */
#include "engine/routines/routine.h"

#include "engine/core/run_state.h"
#include "engine/routines/routine_scheduler.h"

namespace Daub {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (promise.caller && !promise.running->ended) return promise.caller;
    // Without a caller, or once stopped, control falls back to whoever resumed the coroutine.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    RunningRoutine* running = caller.promise().running;
    if (running->ended) return std::noop_coroutine();
    frame.promise().running = running;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

bool Wait::await_suspend(Routine::Frame frame) const {
    RunningRoutine& running = *frame.promise().running;
    // False means going on without suspending, so a condition that already holds costs no frame.
    if (!running.ended && kind == Kind::CONDITION && condition()) return false;
    RunState<RoutineScheduler>().BeginWait(running, frame, *this);
    return true;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) routine->ended = true;
}

Wait RoutineHandle::Finished() const {
    // The copied handle is weak and does not keep the routine alive. An empty handle counts as
    // finished.
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace Daub
