// Routines: sequences that read top to bottom and wait between their steps. A component starts and owns them.
//
// A routine's parameters must be taken by value, and a lambda with captures must not be a routine: both would be
// gone after the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Daub {

struct RunningRoutine;

// Does nothing until it is given to Component::StartRoutine or awaited by another routine.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    // Awaiting a routine runs it as a part of the caller: they stop together, and its exception reaches the caller.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;
    // NOLINTEND(readability-identifier-naming)

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame coroutine) : frame(coroutine) {}

    Frame frame;
};

// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { FRAME, END_OF_FRAME, SECONDS, REAL_SECONDS, CONDITION };

    Kind kind = Kind::FRAME;
    double seconds = 0;
    std::function<bool()> condition;

    // NOLINTBEGIN(readability-identifier-naming)
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
    // NOLINTEND(readability-identifier-naming)
};

inline Wait NextFrame() {
    return {Wait::Kind::FRAME};
}
// The end of this frame, after it has been drawn; asked at a frame's end, the end of the next one.
inline Wait EndOfFrame() {
    return {Wait::Kind::END_OF_FRAME};
}
// The two timed waits last at least one frame.
inline Wait WaitSeconds(double seconds) {
    return {Wait::Kind::SECONDS, seconds};
}
inline Wait WaitRealtime(double seconds) {
    return {Wait::Kind::REAL_SECONDS, seconds};
}
// Tests at once, and then once a frame.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::CONDITION, 0, std::move(condition)};
}

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RunningRoutine>& started) : running(started) {}

    bool IsRunning() const;
    // A routine that is stopped from its own call stack goes on to its next wait and ends there.
    void Stop() const;
    // Waits until the routine has ended, in whatever way.
    Wait Finished() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace Daub
