#include "app/process.h"

#include <atomic>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace Daub {
namespace {

std::atomic<bool> caughtQuitSignal = false;

void Catch(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void GuardStandardStreams() {
    // Otherwise the next file that is opened takes the stream's number, and the log is written into that file.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) open("/dev/null", O_RDONLY);
    }
    // Caught rather than ignored, which a browser that the game starts would inherit.
    const auto carryOn = [](int /*signal*/) {};
    Catch(SIGPIPE, carryOn);
}

void CatchQuitSignals() {
    const auto note = [](int /*signal*/) { caughtQuitSignal = true; };
    for (const int signal : {SIGINT, SIGTERM}) Catch(signal, note);
}

bool HasCaughtQuitSignal() {
    return caughtQuitSignal;
}

}  // namespace Daub
