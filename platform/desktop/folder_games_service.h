// A games service whose saved games are files in a folder, which several installations may share.
#pragma once

#include <deque>

#include "engine/config/config.h"
#include "engine/core/ref.h"
#include "engine/files/background_task.h"
#include "platform/games_service.h"

namespace Daub {

struct GamesServiceConfig {
    static constexpr std::string_view FILE = "games_service";

    // A relative path lies in the data folder.
    std::string folder;

    static GamesServiceConfig Read(ConfigReader& in);
};

class FolderGamesService : public GamesService, public SavedGames, public Tracked {
public:
    FolderGamesService();

    void Initialize(const Options& wanted) override { options = wanted; }
    void Authenticate(SignInKind kind, std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return authenticated; }
    std::string UserName() const override { return "Local player"; }
    void SignOut() override;
    // It has no pop-ups.
    void SetPopUpPosition(PopUpPosition /*position*/) override {}
    SavedGames* GetSavedGames() override { return options.savedGames ? this : nullptr; }

    void Open(const std::string& name, DataSource source, Callback done) override;
    void Read(const Metadata& opened, Callback done) override;
    void Commit(const Metadata& changed, Bytes data, Callback done) override;

private:
    struct Request {
        BackgroundTask task;
        std::shared_ptr<Answer> answer;
        Callback done;
    };

    // The folder may be a slow share, so `work` runs in the background. What it throws is the answer's failure.
    void Send(std::function<Answer()> work, Callback done);
    // The same for work on one saved game, which is given its path and has the folder to itself.
    void SendFor(const std::string& name, std::function<Answer(const std::string& path)> work, Callback done);
    void DeliverAnswers();

    std::string folder;
    // Exists from a sign-in until the sign-out.
    std::string accountFile;
    Options options;
    bool authenticated = false;
    std::deque<Request> requests;
};

}  // namespace Daub
