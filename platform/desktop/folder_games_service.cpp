/*
 * Stores saved games as files in a folder, each with a JSON file of metadata beside it. A request
 * becomes a background task that works on copies of what it needs, and SendFor puts the sign-in
 * check, the name check and the folder lock in front of the work on a game. Finished answers wait
 * in a queue until a frame hook calls their callbacks, in the order of the requests. Failures
 * travel as text in the answer, and the sign-in must have been answered before games can be used.
 */
#include "platform/desktop/folder_games_service.h"

#include <filesystem>

#include <dirent.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/frame_hooks.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/files/disk.h"
#include "engine/files/file_name.h"

namespace Daub {
namespace {

using Answer = SavedGames::Answer;
using Metadata = SavedGames::Metadata;

// Far beyond any real play, and far from overflowing when more is added.
constexpr int64_t MAX_PLAYED_SECONDS = int64_t{1} << 40;

std::string MetadataPath(const std::string& path) {
    return path + ".json";
}

// Metadata that is missing or damaged counts as a game that was never played.
Metadata ReadMetadata(Disk& disk, const std::string& path) {
    Metadata metadata{.name = std::filesystem::path(path).filename()};
    if (!Disk::FileExists(MetadataPath(path))) return metadata;
    auto json = nlohmann::json::parse(disk.ReadFile(MetadataPath(path)), nullptr, false);
    if (!json.is_object()) return metadata;
    // Looking up a missing key adds a null to this local object, which then fails the type test,
    // so a missing value and one of the wrong type both leave the default.
    if (json["playedSeconds"].is_number_integer()) {
        metadata.playedSeconds = std::clamp<int64_t>(json["playedSeconds"], 0, MAX_PLAYED_SECONDS);
    }
    if (json["description"].is_string()) metadata.description = json["description"];
    return metadata;
}

// Keeps other installations out until the handle is closed.
std::unique_ptr<DIR, int (*)(DIR*)> LockFolder(const std::string& folder) {
    // Closing the handle also gives up the lock, on an exception as well as on a normal return.
    std::unique_ptr<DIR, int (*)(DIR*)> handle(opendir(folder.c_str()), closedir);
    if (!handle) throw std::system_error(errno, std::generic_category(), "FolderUnavailable");
    // Not every share can lock. The files are replaced whole, so they stay sound without it.
    flock(dirfd(handle.get()), LOCK_EX);
    return handle;
}

}  // namespace

GamesServiceConfig GamesServiceConfig::Read(ConfigReader& in) {
    GamesServiceConfig config{.folder = in.String("folder")};
    // An empty name would put the saves straight into the data folder.
    in.Require(!config.folder.empty(), "folder", "must name a folder");
    return config;
}

// A relative folder lies within the data folder, while an absolute one takes its place, as is the
// rule for joining paths.
FolderGamesService::FolderGamesService()
    : folder(std::filesystem::path(Engine::Options().dataDir) / Config<GamesServiceConfig>().folder),
      accountFile(Engine::Options().dataDir + "/signed-in") {
    RunState<FrameHooks>().deliver.emplace_back([service = Ref(this)] {
        if (service) service->DeliverAnswers();
    });
}

void FolderGamesService::Authenticate(SignInKind kind, std::function<void(bool)> done) {
    const auto signIn = [kind, disk = Disk::Current(), folder = folder, accountFile = accountFile] {
        // The account file is the memory of an earlier sign-in: a silent one needs it, another
        // kind creates it.
        const bool known = Disk::FileExists(accountFile);
        if (kind == SignInKind::SILENT && !known) return Answer{.failure = "SignInRequired"};
        if (!Disk::CreateFolders(folder) || access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
            return Answer{.failure = "FolderUnavailable"};
        }
        // Written after the folder has proved usable, so that a failed first attempt is not
        // remembered as a sign-in.
        if (!known) disk->WriteAtomically(accountFile, std::string_view());
        return Answer{};
    };
    Send(signIn, [this, done = std::move(done)](const Answer& answer) {
        // Set when the answer is delivered, not in the task, so the flag is not shared between
        // threads.
        authenticated = answer.failure.empty();
        done(authenticated);
    });
}

void FolderGamesService::SignOut() {
    // Comes before the deletion, so this run counts as signed out even if the file stays. Requests
    // already sent keep the permission they were made with.
    authenticated = false;
    Log::Guarded([this] { Disk::Current()->DeleteFile(accountFile); });
}

// Fetches the metadata alone; the game's bytes come with Read.
void FolderGamesService::Open(const std::string& name, DataSource /*source*/, Callback done) {
    const auto open = [disk = Disk::Current()](const std::string& path) {
        return Answer{.metadata = ReadMetadata(*disk, path)};
    };
    SendFor(name, open, std::move(done));
}

void FolderGamesService::Read(const Metadata& opened, Callback done) {
    const auto read = [disk = Disk::Current()](const std::string& path) {
        // This test throws when it cannot tell, so that an unreachable game is never taken for a new one.
        return Answer{.data = std::filesystem::exists(path) ? disk->ReadFile(path) : Bytes()};
    };
    SendFor(opened.name, read, std::move(done));
}

void FolderGamesService::Commit(const Metadata& changed, Bytes data, Callback done) {
    const auto commit = [disk = Disk::Current(), changed, data = std::move(data)](const std::string& path) {
        // Only longer play replaces a stored game: with 120 seconds stored, a commit of 120 is a
        // conflict and one of 121 is written. The lock covers both the comparison and the writing,
        // so where locking works no other installation can slip in between.
        if (ReadMetadata(*disk, path).playedSeconds >= changed.playedSeconds) return Answer{.failure = "Conflict"};
        const nlohmann::json json{{"playedSeconds", changed.playedSeconds}, {"description", changed.description}};
        // The data goes first. If the metadata then fails to be written, the old play time remains
        // and the same commit can be tried again without a conflict.
        disk->WriteAtomically(path, data);
        disk->WriteAtomically(MetadataPath(path), json.dump());
        return Answer{};
    };
    SendFor(changed.name, commit, std::move(done));
}

void FolderGamesService::SendFor(const std::string& name, std::function<Answer(const std::string&)> work,
                                 Callback done) {
    // The permission is copied when the request is made, so one sent before the sign-in was
    // answered is refused even if it runs later. Checking within the task lets a refusal arrive
    // through the callback like any other answer.
    const auto checked = [allowed = authenticated, folder = folder, name, work = std::move(work)] {
        if (!allowed) return Answer{.failure = "AuthenticationError"};
        if (!IsPlainFileName(name)) return Answer{.failure = "BadInputError"};
        // Needs a name, since an unnamed handle would be closed, and the lock lost, before the
        // work began.
        const auto lock = LockFolder(folder);
        return work(folder + "/" + name);
    };
    Send(checked, std::move(done));
}

void FolderGamesService::Send(std::function<Answer()> work, Callback done) {
    // Shared by the task, which fills it, and the request, which reads it once the task is done.
    const auto answer = std::make_shared<Answer>();
    requests.push_back(
        {BackgroundTask([answer, work = std::move(work)] { *answer = work(); }), answer, std::move(done)});
}

// An unfinished request holds back those behind it, even finished ones, which keeps the order. The
// count is taken at the start: with two waiting, a third sent by a callback is left for a later
// call.
void FolderGamesService::DeliverAnswers() {
    // Only those of earlier frames, so that how fast the disk is never decides what happens in this one.
    for (size_t due = requests.size(); due > 0 && requests.front().task.IsDone(); --due) {
        // Taken out of the queue before its callback runs, because the callback may send a new
        // request and so change the queue.
        const Request request = std::move(requests.front());
        requests.pop_front();
        try {
            request.task.Finish();
        } catch (const std::exception& failure) {
            // An exception in the work leaves the answer unfilled, so its message becomes the
            // failure and the callback still runs.
            request.answer->failure = failure.what();
        }
        request.done(*request.answer);
    }
}

}  // namespace Daub
