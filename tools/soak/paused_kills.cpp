// A phone ends a paused app without warning. This trial kills the game while it is paused in a bonus level, after
// some swipes and maybe some pauses before, and then plays that level again: every gem picked up before the pause has
// to be in the wallet, and none may be paid twice.
#include <array>
#include <csignal>

#include <unistd.h>

#include "framework/progression/gem_manager.h"
#include "framework/progression/level_manager.h"
#include "game/game_manager.h"
#include "tools/driver/game_state.h"
#include "tools/soak/dice.h"
#include "tools/soak/soak.h"
#include "tools/soak/trial_game.h"

namespace Daub {
namespace {

constexpr size_t MOST_SWIPES_PER_PAUSE = 4;
constexpr size_t MOST_PAUSES = 3;
constexpr double PAUSE_SECONDS = 30;
constexpr std::array DIRECTIONS{'R', 'U', 'L', 'D'};

// What the game knew as it was killed.
struct AtTheKill {
    int bonusLevel = 0;
    int gemsBefore = 0;
    int gemsAtPause = 0;
    bool won = false;
};

int Gems(const Driver& driver) {
    return std::stoi(StateField(driver, "gems"));
}

bool IsWon() {
    return GameManager::instance->state == GameManager::State::WON;
}

[[noreturn]] void PlayBonusLevelUntilKilled(const std::string& dataDir, uint32_t seed, int report) {
    Log::Guarded([&] {
        Dice dice(seed);
        Driver driver(TrialOptions(dataDir, seed));
        Play(driver, "enter");
        AtTheKill known{.bonusLevel = static_cast<int>(dice.Below(LevelManager::instance->GetBonusLevelCount())) + 1};
        Play(driver, fmt::format("console bonus {}\nenter", known.bonusLevel));
        known.gemsBefore = Gems(driver);
        for (size_t pauses = dice.Below(MOST_PAUSES); !known.won; --pauses) {
            for (size_t swipes = dice.Below(MOST_SWIPES_PER_PAUSE) + 1; swipes > 0 && !IsWon(); --swipes) {
                Play(driver, std::string("swipe ") + dice.Pick(DIRECTIONS));
            }
            known.won = IsWon();
            if (pauses == 0) break;
            driver.Background(PAUSE_SECONDS);
        }
        driver.GetEngine().SetPaused(true);
        known.gemsAtPause = Gems(driver);
        if (write(report, &known, sizeof known) != sizeof known) return;
        kill(getpid(), SIGKILL);
    });
    _exit(1);
}

AtTheKill KillWhilePaused(const std::string& dataDir, uint32_t seed) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw DriverError("no pipe to the game");
    AwaitKill([&] {
        close(pipeEnds[0]);
        PlayBonusLevelUntilKilled(dataDir, seed, pipeEnds[1]);
    });
    // The game wrote what it knew, small enough to wait in the pipe, just before it was killed.
    close(pipeEnds[1]);
    AtTheKill known;
    const bool told = read(pipeEnds[0], &known, sizeof known) == sizeof known;
    close(pipeEnds[0]);
    if (!told) throw DriverError("the game was killed before it told what it knew");
    return known;
}

void CheckEveryGemOnce(const std::string& dataDir, const AtTheKill& known) {
    const FaultWatch watch(FaultWatch::Faults::ANY_ERROR);
    {
        Driver driver(TrialOptions(dataDir));
        Play(driver, "enter");
        const int balance = Gems(driver);
        if (balance != known.gemsAtPause) {
            throw DriverError(fmt::format("the wallet holds {} gems, and {} at the pause", balance, known.gemsAtPause));
        }
        Play(driver, fmt::format("console bonus {}\nenter\nsolve", known.bonusLevel));
        // A won level is played afresh, and pays all over again.
        const int paidBefore = known.won ? 0 : known.gemsAtPause - known.gemsBefore;
        const int expected = balance - paidBefore + GemManager::instance->currentLevelGemsCollected;
        if (Gems(driver) != expected) {
            throw DriverError(fmt::format("bonus level {} played again left {} gems in the wallet, not {}",
                                          known.bonusLevel, Gems(driver), expected));
        }
    }
    watch.Check();
}

}  // namespace

void KillWhilePausedInABonusLevel(uint32_t seed, int64_t kills) {
    const TempDir dataDir;
    const FolderImage veteran = VeteranSaves();
    int64_t gemsKept = 0;
    for (int64_t done = 0; done < kills; ++done) {
        const uint32_t round = seed + static_cast<uint32_t>(done);
        RenewFolder(dataDir.Path(), veteran, round);
        const AtTheKill known = KillWhilePaused(dataDir.Path(), round);
        Log::Info("Killed in bonus level {} with {} gems picked up", known.bonusLevel,
                  known.gemsAtPause - known.gemsBefore);
        CheckEveryGemOnce(dataDir.Path(), known);
        gemsKept += known.gemsAtPause - known.gemsBefore;
    }
    fmt::print(
        "kill-pause {}: after each of {} kills in a paused bonus level its {} gems were all kept, and paid once\n",
        seed, kills, gemsKept);
}

}  // namespace Daub
