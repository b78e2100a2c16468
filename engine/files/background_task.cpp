/*
 * Starts work on its own thread and keeps a shared copy of each unfinished task in the run, so
 * that settling can wait for it.
 */
#include "engine/files/background_task.h"

#include <future>
#include <vector>

#include "engine/core/frame_hooks.h"
#include "engine/core/run_state.h"

namespace Daub {

struct BackgroundTask::State {
    std::shared_future<void> result;
};

struct BackgroundTask::Running {
    std::vector<BackgroundTask> tasks;

    Running() {
        // Registered once, with the run's first task.
        RunState<FrameHooks>().settle.emplace_back([this] {
            for (const BackgroundTask& task : tasks) task.state->result.wait();
        });
    }
};

BackgroundTask::BackgroundTask(std::function<void()> work)
    : state(std::make_shared<State>(State{std::async(std::launch::async, std::move(work))})) {
    // The last copy of a future from std::async blocks until its work is done. The copy kept here
    // spares an owner that drops its task early from that wait.
    std::vector<BackgroundTask>& tasks = RunState<Running>().tasks;
    std::erase_if(tasks, [](const BackgroundTask& task) { return task.IsDone(); });
    tasks.push_back(*this);
}

bool BackgroundTask::IsDone() const {
    return state->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Routine BackgroundTask::Done() const {
    do {
        co_await NextFrame();
    } while (!IsDone());
}

void BackgroundTask::Finish() const {
    state->result.get();
}

}  // namespace Daub
