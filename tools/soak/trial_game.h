// The game as the trials run it, and the saves that they start from.
#pragma once

#include <functional>
#include <string>

#include "tools/driver/driver.h"
#include "tools/soak/folder_image.h"

namespace Daub {

// With the leaderboards on, a small screen and a fixed date.
LaunchOptions TrialOptions(const std::string& dataDir, uint32_t seed = 1);

// Of a player who has met every feature and has a cloud save.
FolderImage VeteranSaves();
// The same player signed out, so that the local files count.
FolderImage SignedOut(FolderImage saves);
// Only the features' own files, without their backups.
FolderImage SaveFilesOf(FolderImage saves);

// Remembers the first line of the log that shows a fault.
class FaultWatch {
public:
    // A damaged file or a full disk is rightly reported as an error. An exception of any other cause never is.
    enum class Faults { ANY_ERROR, EXCEPTIONS, EXCEPTIONS_BUT_FULL_DISK };

    explicit FaultWatch(Faults faults);

    // Throws that line.
    void Check() const;

private:
    std::string firstFault;
    Log::Listener listener;
};

using AfterWin = std::function<void(Driver&)>;

// Runs driver commands, one a line, and drops what they print.
void Play(Driver& driver, const std::string& commands);

// Plays in a child process, which has to be killed by SIGKILL, or throws.
void AwaitKill(const std::function<void()>& play);

// Empties the folder, and on odd turns puts the veteran's saves in it: a new player's and a veteran's in turn.
void RenewFolder(const std::string& dataDir, const FolderImage& veteran, int64_t turn);

// Starts the game, wins a level and quits, or throws.
void ProvePlayable(const std::string& dataDir, FaultWatch::Faults faults, const AfterWin& afterWin = nullptr);

}  // namespace Daub
