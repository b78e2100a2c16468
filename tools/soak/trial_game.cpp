/*
 * Holds what the trials share: launch options, ready-made saves, a watch over the log, and the
 * running of a game that is meant to be killed. A trial typically fills a folder with RenewFolder,
 * lets AwaitKill run the game in a child process, and then starts the game again on what is left.
 * Faults reach the trial as a DriverError.
 */
#include "tools/soak/trial_game.h"

#include <cstring>
#include <filesystem>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "framework/daily/daily.h"
#include "framework/daily/daily_reward.h"
#include "tools/driver/game_moves.h"
#include "tools/driver/script.h"

namespace Daub {
namespace {

constexpr const char* VETERAN_SCRIPT = R"(
    enter
    solve
    next
    console level 22
    enter
    solve
    next
    console setgems 2500
    console setkeys 2
    console unlock ball football
    enter
    wait 1
    tap StartMenu/SignInButton
    wait 3
    background 100
)";

// Either any error counts, but for one harmless message, or only exceptions do. In the second case
// an exception whose text ends with the system's words for a full disk is let through too.
bool IsFault(FaultWatch::Faults faults, std::string_view error) {
    // A mission says so, and completes itself, when the player owns every skin.
    if (faults == FaultWatch::Faults::ANY_ERROR) return error != "No locked skins";
    if (faults == FaultWatch::Faults::EXCEPTIONS_BUT_FULL_DISK && error.ends_with(std::strerror(ENOSPC))) return false;
    return error.starts_with("Exception");
}

}  // namespace

// The fixed local time keeps anything that depends on the date the same from run to run.
LaunchOptions TrialOptions(const std::string& dataDir, uint32_t seed) {
    return {.dataDir = dataDir,
            .size = Vec2i(270, 480),
            .settings = {"common_ui.showLeaderboards=true"},
            .seed = seed,
            .localTime = WallClock::Parse("2026-03-04T12:00:00")};
}

FolderImage VeteranSaves() {
    const TempDir dataDir;
    {
        Driver driver(TrialOptions(dataDir.Path()));
        Play(driver, VETERAN_SCRIPT);
        Daily::instance->dailyReward->Init();
    }
    // Read after the inner block has ended the game, so that nothing is still writing to the
    // folder.
    return ReadFolder(dataDir.Path());
}

FolderImage SignedOut(FolderImage saves) {
    saves.erase("signed-in");
    return saves;
}

// Keeps "Saves/a.bin", but drops "signed-in" and anything in Saves with another ending.
FolderImage SaveFilesOf(FolderImage saves) {
    std::erase_if(saves,
                  [](const auto& file) { return !file.first.starts_with("Saves/") || !file.first.ends_with(".bin"); });
    return saves;
}

// The listener only remembers the first fault, as later ones may just follow from it. Throwing is
// left to Check, which the trial calls at a point of its choosing.
FaultWatch::FaultWatch(Faults faults)
    : listener([this, faults](Log::Level level, std::string_view line) {
          if (firstFault.empty() && level == Log::Level::ERROR && IsFault(faults, line)) firstFault = line;
      }) {}

void FaultWatch::Check() const {
    if (!firstFault.empty()) throw DriverError("the game logged: " + firstFault);
}

void Play(Driver& driver, const std::string& commands) {
    std::istringstream script(commands);
    std::ostringstream results;
    RunScript(driver, script, results);
}

// Succeeds only if SIGKILL ended the child. A normal exit, a crash by another signal and a failed
// fork all throw.
void AwaitKill(const std::function<void()>& play) {
    const pid_t game = fork();
    if (game == 0) {
        play();
        // The child must not return from here, or it would carry on with the parent's trial.
        _exit(1);
    }
    int status = 0;
    if (game < 0 || waitpid(game, &status, 0) < 0 || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw DriverError("the game ended before it was killed");
    }
}

// Empties the folder each time, and fills it with the veteran's saves on odd turns. On even turns
// the game has a first start.
void RenewFolder(const std::string& dataDir, const FolderImage& veteran, int64_t turn) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    if (turn % 2 == 1) WriteFolder(dataDir, veteran);
}

void ProvePlayable(const std::string& dataDir, FaultWatch::Faults faults, const AfterWin& afterWin) {
    // Made before the driver and checked after it is gone, so that errors at the start and at the
    // end count too.
    const FaultWatch watch(faults);
    {
        Driver driver(TrialOptions(dataDir));
        FindAndWinALevel(driver);
        if (afterWin) afterWin(driver);
    }
    watch.Check();
}

}  // namespace Daub
