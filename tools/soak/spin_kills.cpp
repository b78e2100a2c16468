// Kills the game while the prize wheel spins, free and by ad: whatever step of the writing the kill comes at, every
// sector won has to be paid once at the next start.
#include "framework/core/ui/ui_manager_base.h"
#include "framework/progression/gem_manager.h"
#include "framework/roulette/roulette.h"
#include "framework/skins/skins_manager.h"
#include "tools/driver/game_moves.h"
#include "tools/soak/dice.h"
#include "tools/soak/doomed_disk.h"
#include "tools/soak/soak.h"
#include "tools/soak/trial_game.h"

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
constexpr double PAUSE_SECONDS = 100;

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
        const FaultWatch watch(FaultWatch::Faults::ANY_ERROR);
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
