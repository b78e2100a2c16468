/*
 * Starts the game as a child process with its standard error led into a pipe, and reads that pipe
 * until a wanted text appears. The constructor spawns the child, SecondsUntil gathers its log, and
 * the destructor ends it, waits for it and closes the pipe.
 */
#include "tools/bench/game_process.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/bench/yardstick.h"
#include "tools/driver/frame_profile.h"

namespace Daub {
namespace {

constexpr int PATIENCE_MS = 30'000;

}  // namespace

GameProcess::GameProcess(std::string dataDir) {
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").replace_filename("daub"),
                                   "--data-dir", std::move(dataDir), "--size",
                                   fmt::format("{}x{}", BENCH_SIZE.x, BENCH_SIZE.y)};
    // The extra element stays null and ends the argument list. The pointers lead into `words`,
    // which must stay unchanged until the spawn.
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "no pipe");
    logPipe = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    startMs = NowMs();
    const int error = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its writing end, or the pipe would not report its end when the game
    // exits.
    close(ends[1]);
    if (error == 0) return;
    close(logPipe);
    throw std::system_error(error, std::generic_category(), words[0]);
}

GameProcess::~GameProcess() {
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
    close(logPipe);
}

double GameProcess::SecondsUntil(std::string_view text) {
    // Searching the whole log finds a text split between two reads. A text that is already there
    // returns at once, with the time of this call.
    while (log.find(text) == std::string::npos) {
        pollfd waiting{.fd = logPipe, .events = POLLIN};
        std::array<char, 1024> buffer{};
        // A timeout, a closed pipe and a failed read all end in the exception below. The patience
        // starts afresh with each read.
        const ssize_t count = poll(&waiting, 1, PATIENCE_MS) > 0 ? read(logPipe, buffer.data(), buffer.size()) : 0;
        if (count <= 0) throw std::runtime_error(fmt::format("the game did not log \"{}\", but:\n{}", text, log));
        log.append(buffer.data(), count);
    }
    return (NowMs() - startMs) / 1000;
}

}  // namespace Daub
