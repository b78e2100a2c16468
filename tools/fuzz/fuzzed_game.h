// A veteran's game that runs from one input to the next, because a start takes as long as a thousand inputs.
#pragma once

#include "tools/driver/game_moves.h"
#include "tools/soak/trial_game.h"

namespace Daub {

class FuzzedGame {
public:
    // Ask first in LLVMFuzzerInitialize.
    static FuzzedGame& Current() {
        static FuzzedGame game;
        return game;
    }

    // Lets the file work that the input began finish, so that no write is in flight between two inputs, where the
    // fuzzer takes its memory to belong to the input that has just ended.
    void Settle() { driver->GetEngine().SettleBackgroundWork(); }

    void Restart() {
        driver.reset();
        driver.emplace(TrialOptions(dataDir.Path()));
        EnterLevel(*driver);
    }

    const FolderImage saves = SaveFilesOf(VeteranSaves());
    const TempDir dataDir;
    const FaultWatch watch{FaultWatch::Faults::EXCEPTIONS};
    std::optional<Driver> driver;

private:
    FuzzedGame() {
        WriteFolder(dataDir.Path(), saves);
        Restart();
    }
};

}  // namespace Daub
