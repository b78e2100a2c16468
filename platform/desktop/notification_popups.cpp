/*
 * Turns each request for a pop-up into a job for a background thread that calls libnotify. The
 * caller only takes a mutex to queue the job. The thread takes jobs in order, keeps the pop-ups
 * that were shown, and ends when the queue is empty. An exception from a job is stored as text
 * until TakeFailure collects it.
 */
#include "platform/desktop/notification_popups.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <libnotify/notify.h>

namespace Daub {
namespace {

constexpr const char* LIBRARY = "libnotify.so.4";
constexpr const char* APP_NAME = "Daub";
constexpr std::chrono::seconds PATIENCE_AT_QUIT{1};

// The library's functions. It is never unloaded, because GLib's threads and types cannot be.
struct Library {
    // Must stay the first member: members are initialized in the order of declaration, and each
    // Find below reads the handle.
    void* handle = Open();
    decltype(&notify_init) init = Find<decltype(init)>("notify_init");
    decltype(&notify_notification_new) create = Find<decltype(create)>("notify_notification_new");
    decltype(&notify_notification_show) show = Find<decltype(show)>("notify_notification_show");
    decltype(&notify_notification_close) close = Find<decltype(close)>("notify_notification_close");
    decltype(&g_object_unref) release = Find<decltype(release)>("g_object_unref");
    decltype(&g_error_free) freeError = Find<decltype(freeError)>("g_error_free");

    static void* Open() {
        if (void* opened = dlopen(LIBRARY, RTLD_NOW)) return opened;
        throw std::runtime_error(std::string(LIBRARY) + " cannot be loaded");
    }

    template <class Function>
    Function Find(const char* name) const {
        if (void* symbol = dlsym(handle, name)) return reinterpret_cast<Function>(symbol);
        throw std::runtime_error(std::string(LIBRARY) + " lacks " + name);
    }
};

// The pop-ups that have been shown and not closed.
class Popups {
public:
    void Show(const std::string& title, const std::string& text, const std::string& iconPath) {
        // When loading throws, the optional stays empty, so the next pop-up tries again.
        if (!library) library.emplace();
        if (!library->init(APP_NAME)) throw std::runtime_error("libnotify did not start");
        // Owned from here on, so a throw below releases the reference.
        Popup popup(library->create(title.c_str(), text.c_str(), iconPath.c_str()), library->release);
        GError* error = nullptr;
        if (!library->show(popup.get(), &error)) {
            // The error is ours to free. Its message is copied into the exception before that
            // happens.
            const std::unique_ptr<GError, decltype(&g_error_free)> reason(error, library->freeError);
            throw std::runtime_error(reason ? reason->message : "the service refused it");
        }
        shown.push_back(std::move(popup));
    }

    // Closing fails for a pop-up that has gone by itself, which is as good.
    void CloseAll() {
        if (!library) return;
        for (const Popup& popup : shown) library->close(popup.get(), nullptr);
        shown.clear();
    }

private:
    using Popup = std::unique_ptr<NotifyNotification, decltype(&g_object_unref)>;

    std::optional<Library> library;
    std::vector<Popup> shown;
};

}  // namespace

// Runs jobs in order, on a thread that lives only while there are any.
class NotificationPopups::Worker : public std::enable_shared_from_this<Worker> {
public:
    using Job = std::function<void(Popups&)>;

    void Post(Job job) {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        // The thread holds a shared pointer to the worker, so a job that hangs can outlive
        // NotificationPopups without touching freed memory. `busy` keeps a second thread from
        // starting while one is still taking jobs.
        if (!std::exchange(busy, true)) std::thread(&Worker::Run, shared_from_this()).detach();
    }

    // Waits at most a second for the queue to run dry, then drops the jobs not yet begun. One
    // still under way stays on its detached thread.
    void AwaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait_for(lock, PATIENCE_AT_QUIT, [this] { return !busy; });
        jobs.clear();
    }

    std::optional<std::string> TakeFailure() {
        const std::scoped_lock lock(mutex);
        return std::exchange(failure, std::nullopt);
    }

private:
    void Run() {
        while (const Job job = NextJob()) {
            try {
                job(popups);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                // A later failure replaces one that has not been taken.
                failure = error.what();
            }
        }
    }

    Job NextJob() {
        const std::scoped_lock lock(mutex);
        if (jobs.empty()) {
            // Cleared under the same lock that found the queue empty. A Post therefore either
            // comes before, and its job is found, or comes after and starts a new thread.
            // Otherwise a job could be left in the queue with nothing to run it.
            busy = false;
            idle.notify_all();
            return nullptr;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    // Only the running job touches these.
    Popups popups;

    std::mutex mutex;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool busy = false;
    std::optional<std::string> failure;
};

NotificationPopups::~NotificationPopups() {
    if (worker) worker->AwaitIdle();
}

void NotificationPopups::Show(std::string title, std::string text, std::string iconPath) {
    if (!worker) worker = std::make_shared<Worker>();
    worker->Post([title = std::move(title), text = std::move(text), icon = std::move(iconPath)](Popups& popups) {
        popups.Show(title, text, icon);
    });
}

void NotificationPopups::CloseAll() {
    if (worker) worker->Post(&Popups::CloseAll);
}

std::optional<std::string> NotificationPopups::TakeFailure() {
    return worker ? worker->TakeFailure() : std::nullopt;
}

}  // namespace Daub
