/*
 * Plays at random until a number of frames has passed, and regularly proves that a level can still
 * be won. Stretches of random actions alternate with proofs, and after several proofs the game
 * starts again on the same folder. One FaultWatch outlives all of these starts and is checked
 * after each action, while a Tally gathers the figures to print.
 */
#include <set>

#include <fmt/format.h>

#include "framework/core/ui/ui_manager_base.h"
#include "game/scenes/services/desktop_views.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/services.h"
#include "tools/driver/game_moves.h"
#include "tools/driver/game_state.h"
#include "tools/soak/random_player.h"
#include "tools/soak/soak.h"
#include "tools/soak/trial_game.h"

namespace Daub {
namespace {

constexpr int64_t FRAMES_BETWEEN_PROOFS = 2500;
// At 2500 frames or more before each proof, a full start lasts at least 20000 frames.
constexpr size_t PROOFS_BETWEEN_RESTARTS = 8;
constexpr Vec2i SIZES[] = {{270, 480}, {216, 480}, {360, 480}};

// The seed's lowest bits, so that eight seeds in a row cover every combination.
enum Trait : uint32_t { VETERAN = 1, WITHOUT_ADS = 2, DEVELOPER_KEYS = 4 };

struct Tally {
    // Only of starts that have ended; the running driver's own count is added when its proofs are
    // done.
    int64_t frames = 0;
    int64_t actions = 0;
    int proofs = 0;
    std::set<std::string> screens;
};

void NoteScreens(Tally& tally) {
    if (!UiManagerBase::main) return;
    for (const Ref<UiElement>& screen : UiManagerBase::main->Stack()) tally.screens.insert(screen->Object().Name());
}

// Every action is logged, so that the log of a failed run shows how it came about.
void PlayThenProve(Driver& driver, RandomPlayer& player, const FaultWatch& watch, Tally& tally) {
    // The end is a minimum: one action can take many frames, so a stretch, and the whole trial,
    // may run past its number.
    for (const int64_t end = driver.FrameCount() + FRAMES_BETWEEN_PROOFS; driver.FrameCount() < end; ++tally.actions) {
        const std::string action = player.Act();
        Log::Info("{} -> {} {}", action, StateField(driver, "phase"), StateField(driver, "screens"));
        // Comes after the logging, so that the action that brought the fault is already in the log
        // when this throws.
        watch.Check();
        NoteScreens(tally);
    }
    Log::Info("Looking for a level to win");
    FindAndWinALevel(driver);
    ++tally.proofs;
}

}  // namespace

// Seed 5 is 1 + 4, so it plays a veteran's saves with the developer's keys, and leaves the ads on.
void PlayAtRandom(uint32_t seed, int64_t frames) {
    Dice dice(seed);
    const TempDir dataDir;
    if ((seed & VETERAN) != 0) WriteFolder(dataDir.Path(), VeteranSaves());
    LaunchOptions options = TrialOptions(dataDir.Path(), seed);
    options.size = dice.Pick(SIZES);
    if ((seed & WITHOUT_ADS) != 0) options.settings.emplace_back("app.ads=false");
    // The driver would only log a share, and the sheet does nothing outside the window.
    options.prepare = [] {
        ProvideService<ShareSheet>(std::make_shared<DesktopShareSheet>(OutsideEffects::CARRY_OUT, ShareSheetLayout));
    };

    const FaultWatch watch(FaultWatch::Faults::ANY_ERROR);
    Tally tally;
    while (tally.frames < frames) {
        Driver driver(options);
        // Each start gets a new player, with no taps counted yet, but the dice roll on and so the
        // moves differ.
        RandomPlayer player(driver, dice, (seed & DEVELOPER_KEYS) != 0);
        for (size_t proofs = 0; proofs < PROOFS_BETWEEN_RESTARTS && tally.frames + driver.FrameCount() < frames;
             ++proofs) {
            PlayThenProve(driver, player, watch, tally);
        }
        tally.frames += driver.FrameCount();
        // The next start takes up the game's clock where this one left it, instead of going back
        // to the fixed time of TrialOptions.
        options.localTime = WallClock::LocalNow();
    }
    // Catches what was logged after the last action, during the last proof or while the driver was
    // being destroyed.
    watch.Check();
    fmt::print("play {}: {} frames, {} actions, {} levels won as proof; saw {}\n", seed, tally.frames, tally.actions,
               tally.proofs, fmt::join(tally.screens, " "));
}

}  // namespace Daub
