/*
 * Kills the game at a random step of its writing, again and again, and checks after each kill that
 * its folder is still good. The game runs in a child process on a DoomedDisk, and the files it
 * leaves are then compared with the copies in a record folder. After that a level is won from
 * those same files, which also go into the next kill until the folder is renewed. The second trial
 * does the same with hardly any free space.
 */
#include <csignal>
#include <filesystem>

#include <unistd.h>

#include "tools/driver/game_moves.h"
#include "tools/soak/dice.h"
#include "tools/soak/doomed_disk.h"
#include "tools/soak/small_disk.h"
#include "tools/soak/soak.h"
#include "tools/soak/trial_game.h"

namespace Daub {
namespace {

// About the writing of a first start and two levels.
constexpr size_t MOST_STEPS = 400;
// Bounds a run whose steps never run out: the child then exits with 1, which AwaitKill reports as
// an error.
constexpr int MOST_LEVELS = 100;
// A folder meets this many kills in a row, each with what the last one left behind.
constexpr int64_t KILLS_PER_FOLDER = 5;
// An exclusive bound, so 0, 1 or 2 pages are left free.
constexpr size_t MOST_FREE_PAGES = 3;
constexpr size_t MOST_FREE_BYTES = 4096;
constexpr double PAUSE_SECONDS = 100;

using Faults = FaultWatch::Faults;

[[noreturn]] void PlayUntilKilled(const DoomedDisk::Plan& plan) {
    Log::Guarded([&plan] {
        LaunchOptions options = TrialOptions(plan.dataDir);
        // Set by the launch's own hook, not once the driver exists, because some writers keep the
        // disk that they started with.
        options.prepare = [&plan] { Disk::Current() = std::make_shared<DoomedDisk>(plan); };
        Driver driver(options);
        for (int level = 0; level < MOST_LEVELS; ++level) {
            FindAndWinALevel(driver);
            driver.Background(PAUSE_SECONDS);
        }
    });
    // Reached if the levels ran out or the play ended early. Unlike exit, _exit runs no handlers
    // or static destructors that the child inherited from its parent.
    _exit(1);
}

// Holds each file found against its copies in the record, byte for byte. A half-written file
// equals neither copy, and a file without any copy is refused as well.
void CheckOldOrNew(const DoomedDisk::Plan& plan) {
    const FolderImage found = ReadFolder(plan.dataDir);
    const FolderImage record = ReadFolder(plan.recordDir);
    for (const auto& [name, content] : found) {
        const auto is = [&](const std::string& self) { return record.contains(self) && record.at(self) == content; };
        if (!is("old/" + name) && !is("new/" + name)) throw DriverError(name + " is neither its old nor its new self");
    }
    for (const auto& [self, content] : record) {
        // "old/Saves/a.bin" is looked up as "Saves/a.bin". A file with only a new copy may be
        // absent, since the kill can come before it is put in place.
        if (self.starts_with("old/") && !found.contains(self.substr(self.find('/') + 1)))
            throw DriverError(self + " is lost");
    }
}

// Takes the plan by value to fill in a record folder of its own, so that copies from an earlier
// kill can't pass for this one's.
void KillOnce(DoomedDisk::Plan plan) {
    const TempDir record;
    plan.recordDir = record.Path();
    Log::Info("Killing the game at step {} of its writing", plan.stepsToLive);
    AwaitKill([&plan] { PlayUntilKilled(plan); });
    CheckOldOrNew(plan);
}

}  // namespace

void KillWhileSaving(uint32_t seed, int64_t kills) {
    const TempDir dataDir;
    const FolderImage veteran = VeteranSaves();
    Dice dice(seed);
    for (int64_t done = 0; done < kills; ++done) {
        // With seed 7, kills 0 to 4 share turn 7, which is odd and starts from the veteran's
        // saves. Kills 5 to 9 share turn 8 and start from an empty folder.
        if (done % KILLS_PER_FOLDER == 0) RenewFolder(dataDir.Path(), veteran, seed + done / KILLS_PER_FOLDER);
        KillOnce({.dataDir = dataDir.Path(), .stepsToLive = dice.Below(MOST_STEPS)});
        ProvePlayable(dataDir.Path(), Faults::ANY_ERROR);
    }
    fmt::print("kill {}: every file was whole and a level was won after each of {} kills\n", seed, kills);
}

void KillWhileSavingToFullDisk(uint32_t seed, int64_t kills) {
    const TempDir mountPoint;
    const SmallDisk disk(mountPoint.Path());
    // A subfolder, because RenewFolder removes the whole folder, which can't be done to a mount
    // point, and because the ballast must not be among the files checked.
    const std::string dataDir = mountPoint.Path() + "/data";
    const FolderImage veteran = VeteranSaves();
    Dice dice(seed);
    for (int64_t done = 0; done < kills; ++done) {
        // Has to come before the renewal, which needs room for the veteran's saves.
        disk.Relieve();
        if (done % KILLS_PER_FOLDER == 0) RenewFolder(dataDir, veteran, seed + done / KILLS_PER_FOLDER);
        DoomedDisk::Plan plan{.dataDir = dataDir, .stepsToLive = dice.Below(MOST_STEPS / 2)};
        if (disk.IsMounted()) {
            disk.Fill(dice.Below(MOST_FREE_PAGES));
        } else {
            // Where no tmpfs could be mounted, the doomed disk gets fewer than 4096 bytes of room
            // instead.
            plan.room = dice.Below(MOST_FREE_BYTES);
        }
        KillOnce(plan);
        // A tmpfs is still full during this proof, so errors about the lack of space are let
        // through.
        ProvePlayable(dataDir, Faults::EXCEPTIONS_BUT_FULL_DISK);
    }
    fmt::print("full-disk {}: every file was whole and a level was won after each of {} kills, on {}\n", seed, kills,
               disk.IsMounted() ? "a full tmpfs" : "a disk that acted full");
}

}  // namespace Daub
