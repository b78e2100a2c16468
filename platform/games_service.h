// The player's games-service account and its saved games. Every answer comes later, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/files/bytes.h"

namespace Daub {

class SavedGames {
public:
    enum class DataSource { CACHE_OR_NETWORK, NETWORK_ONLY };

    // The handle of an opened saved game, and the change that a commit makes to it.
    struct Metadata {
        std::string name;
        int64_t playedSeconds = 0;
        std::string description;
    };

    struct Answer {
        // The name of the failure; empty on success.
        std::string failure;
        // Of an open, and of a read.
        Metadata metadata;
        Bytes data;
    };
    using Callback = std::function<void(const Answer&)>;

    virtual ~SavedGames() = default;

    // A saved game that does not exist yet opens as an empty one. Of two in conflict, the one played longer is kept.
    virtual void Open(const std::string& name, DataSource source, Callback done) = 0;
    virtual void Read(const Metadata& opened, Callback done) = 0;
    virtual void Commit(const Metadata& changed, Bytes data, Callback done) = 0;
};

class GamesService {
public:
    struct Options {
        bool savedGames = false;
        bool debugLog = false;
    };
    // A silent sign-in succeeds only for a player who has signed in before and has not signed out.
    enum class SignInKind { SILENT, ASKED_BY_PLAYER };
    enum class PopUpPosition { TOP, BOTTOM };

    virtual ~GamesService() = default;

    virtual void Initialize(const Options& options) = 0;
    virtual void Authenticate(SignInKind kind, std::function<void(bool success)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserName() const = 0;
    virtual void SignOut() = 0;
    virtual void SetPopUpPosition(PopUpPosition position) = 0;
    // Null unless the options asked for saved games.
    virtual SavedGames* GetSavedGames() = 0;
};

}  // namespace Daub
