#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "framework/core/ui/ui_manager_base.h"
#include "framework/progression/gem_manager.h"
#include "framework/roulette/roulette.h"
#include "framework/skins/skins_manager.h"
#include "tools/driver/game_moves.h"
#include "tools/driver/script.h"
#include "tools/soak/dice.h"
#include "tools/soak/doomed_disk.h"
#include "tools/soak/small_disk.h"
#include "tools/soak/soak.h"
#include "tools/soak/trial_game.h"

namespace Daub {
namespace {

// About the writing of a first start and two levels.
constexpr size_t MOST_STEPS = 400;
constexpr int MOST_LEVELS = 100;
// A folder meets this many kills in a row, each with what the last one left behind.
constexpr int64_t KILLS_PER_FOLDER = 5;
constexpr size_t MOST_FREE_PAGES = 3;
constexpr size_t MOST_FREE_BYTES = 4096;
constexpr double PAUSE_SECONDS = 100;

using Faults = FaultWatch::Faults;

[[noreturn]] void PlayUntilKilled(const DoomedDisk::Plan& plan) {
    Log::Guarded([&plan] {
        LaunchOptions options = TrialOptions(plan.dataDir);
        options.prepare = [&plan] { Disk::Current() = std::make_shared<DoomedDisk>(plan); };
        Driver driver(options);
        for (int level = 0; level < MOST_LEVELS; ++level) {
            FindAndWinALevel(driver);
            driver.Background(PAUSE_SECONDS);
        }
    });
    _exit(1);
}

void CheckOldOrNew(const DoomedDisk::Plan& plan) {
    const FolderImage found = ReadFolder(plan.dataDir);
    const FolderImage record = ReadFolder(plan.recordDir);
    for (const auto& [name, content] : found) {
        const auto is = [&](const std::string& self) { return record.contains(self) && record.at(self) == content; };
        if (!is("old/" + name) && !is("new/" + name)) throw DriverError(name + " is neither its old nor its new self");
    }
    for (const auto& [self, content] : record) {
        if (self.starts_with("old/") && !found.contains(self.substr(self.find('/') + 1)))
            throw DriverError(self + " is lost");
    }
}

// Plays in a child process, which its doomed disk has to kill.
void AwaitKill(const std::function<void()>& play) {
    const pid_t game = fork();
    if (game == 0) {
        play();
        _exit(1);
    }
    int status = 0;
    if (game < 0 || waitpid(game, &status, 0) < 0 || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw DriverError("the game ended before it was killed");
    }
}

void KillOnce(DoomedDisk::Plan plan) {
    const TempDir record;
    plan.recordDir = record.Path();
    Log::Info("Killing the game at step {} of its writing", plan.stepsToLive);
    AwaitKill([&plan] { PlayUntilKilled(plan); });
    CheckOldOrNew(plan);
}

// A new player's and a veteran's in turn.
void RenewFolder(const std::string& dataDir, const FolderImage& veteran, int64_t turn) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    if (turn % 2 == 1) WriteFolder(dataDir, veteran);
}

}  // namespace

void KillWhileSaving(uint32_t seed, int64_t kills) {
    const TempDir dataDir;
    const FolderImage veteran = VeteranSaves();
    Dice dice(seed);
    for (int64_t done = 0; done < kills; ++done) {
        if (done % KILLS_PER_FOLDER == 0) RenewFolder(dataDir.Path(), veteran, seed + done / KILLS_PER_FOLDER);
        KillOnce({.dataDir = dataDir.Path(), .stepsToLive = dice.Below(MOST_STEPS)});
        ProvePlayable(dataDir.Path(), Faults::ANY_ERROR);
    }
    fmt::print("kill {}: every file was whole and a level was won after each of {} kills\n", seed, kills);
}

void KillWhileSavingToFullDisk(uint32_t seed, int64_t kills) {
    const TempDir mountPoint;
    const SmallDisk disk(mountPoint.Path());
    const std::string dataDir = mountPoint.Path() + "/data";
    const FolderImage veteran = VeteranSaves();
    Dice dice(seed);
    for (int64_t done = 0; done < kills; ++done) {
        disk.Relieve();
        if (done % KILLS_PER_FOLDER == 0) RenewFolder(dataDir, veteran, seed + done / KILLS_PER_FOLDER);
        DoomedDisk::Plan plan{.dataDir = dataDir, .stepsToLive = dice.Below(MOST_STEPS / 2)};
        if (disk.IsMounted()) {
            disk.Fill(dice.Below(MOST_FREE_PAGES));
        } else {
            plan.room = dice.Below(MOST_FREE_BYTES);
        }
        KillOnce(plan);
        ProvePlayable(dataDir, Faults::EXCEPTIONS_BUT_FULL_DISK);
    }
    fmt::print("full-disk {}: every file was whole and a level was won after each of {} kills, on {}\n", seed, kills,
               disk.IsMounted() ? "a full tmpfs" : "a disk that acted full");
}

}  // namespace Daub

// The prize wheel's spins, each of which has to pay its prize once, whatever step of the writing the kill comes at.
namespace Daub {
namespace {

// A free spin and two by ad, each with a chance of a pause halfway.
constexpr const char* SPINS = R"(
    tap RouletteMenu/SpinButton
    wait 2.5
    PAUSE
    wait 4
    tap RouletteMenu/ExtraSpinButton
    ad finish
    wait 2.5
    PAUSE
    wait 4
    tap RouletteMenu/ExtraSpinButton
    ad finish
    wait 2.5
    PAUSE
    wait 4
)";
// About the writing of the spins above. Pauses after them give the rest, and write nothing that a prize changes.
constexpr size_t MOST_SPIN_STEPS = 400;
constexpr int MOST_PAUSES_AFTER_SPINS = 100;

struct Winnings {
    int gems = 0;
    int lockedSkins = 0;
    std::vector<int> wonSectors;
    bool freeSpinReady = false;
};

Winnings CountWinnings() {
    return {GemManager::instance->gemCount, SkinsManager::instance->GetLockedSkinCount(),
            Roulette::instance->GetUsedRewards(), Roulette::instance->IsReady()};
}

void Play(Driver& driver, const std::string& moves) {
    std::istringstream script(moves);
    std::ostringstream results;
    RunScript(driver, script, results);
}

// With the wheel on the screen and the rewarded ads loaded.
Winnings OpenTheWheel(Driver& driver) {
    Play(driver, "enter\nwait 7");
    UiManagerBase::main->Invoke("ShowRouletteMenu");
    driver.Wait(1);
    return CountWinnings();
}

[[noreturn]] void SpinUntilKilled(const DoomedDisk::Plan& plan, Dice dice) {
    Log::Guarded([&plan, &dice] {
        Driver driver(TrialOptions(plan.dataDir));
        OpenTheWheel(driver);
        // Everything before the spins is on the disk.
        driver.Background(1);
        Disk::Current() = std::make_shared<DoomedDisk>(plan);
        std::string spins = SPINS;
        for (size_t at; (at = spins.find("PAUSE")) != std::string::npos;) {
            spins.replace(at, 5, dice.OneIn(2) ? "background 100" : "");
        }
        Play(driver, spins);
        for (int pause = 0; pause < MOST_PAUSES_AFTER_SPINS; ++pause) driver.Background(PAUSE_SECONDS);
    });
    _exit(1);
}

void CheckEveryPrizeOnce(const Winnings& before, const Winnings& after) {
    const auto& won = after.wonSectors;
    if (!after.freeSpinReady && won.empty()) throw DriverError("the free spin was used up and won nothing");
    if (won.size() < before.wonSectors.size() ||
        !std::equal(before.wonSectors.begin(), before.wonSectors.end(), won.begin())) {
        throw DriverError("the wheel forgot a won sector");
    }
    const auto& prizes = Config<RouletteConfig>().prizes;
    Winnings expected = before;
    for (auto sector = won.begin() + static_cast<ptrdiff_t>(before.wonSectors.size()); sector != won.end(); ++sector) {
        if (prizes.at(*sector).type == RouletteConfig::PrizeType::SKIN) {
            --expected.lockedSkins;
        } else {
            expected.gems += prizes.at(*sector).count;
        }
    }
    if (after.gems != expected.gems || after.lockedSkins != expected.lockedSkins) {
        throw DriverError(fmt::format("after {} won sectors the player has {} gems and {} locked skins, not {} and {}",
                                      won.size(), after.gems, after.lockedSkins, expected.gems, expected.lockedSkins));
    }
}

}  // namespace

void KillWhileSpinning(uint32_t seed, int64_t kills) {
    const TempDir dataDir;
    const FolderImage veteran = VeteranSaves();
    Dice dice(seed);
    for (int64_t done = 0; done < kills; ++done) {
        RenewFolder(dataDir.Path(), veteran, seed + done);
        Winnings before;
        {
            Driver driver(TrialOptions(dataDir.Path()));
            before = OpenTheWheel(driver);
        }
        if (!before.freeSpinReady) throw DriverError("the wheel's free spin is not ready");
        // So that every skin sector has a skin to give.
        if (before.lockedSkins < RouletteConfig::SECTOR_COUNT) throw DriverError("too few locked skins for the wheel");

        // The disk is doomed only as the spins begin, and some writers keep the disk that they started with, so this
        // trial checks the prizes and leaves the wholeness of the files to the others.
        const TempDir record;
        const DoomedDisk::Plan plan{
            .dataDir = dataDir.Path(), .recordDir = record.Path(), .stepsToLive = dice.Below(MOST_SPIN_STEPS)};
        Log::Info("Killing the game at step {} of the writing of its spins", plan.stepsToLive);
        AwaitKill([&plan, &dice] { SpinUntilKilled(plan, dice); });
        const FaultWatch watch(Faults::ANY_ERROR);
        {
            Driver driver(TrialOptions(dataDir.Path()));
            EnterLevel(driver);
            CheckEveryPrizeOnce(before, CountWinnings());
            FindAndWinALevel(driver);
        }
        watch.Check();
    }
    fmt::print("kill-spin {}: every prize of the wheel was paid once after each of {} kills\n", seed, kills);
}

}  // namespace Daub
