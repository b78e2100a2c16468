// Signs the player in to the games service: silently when the game starts, and later when they ask.
#pragma once

#include "engine/scene/component.h"
#include "platform/games_service.h"

namespace Daub {

class PGSManager final : public Component {
public:
    static inline Ref<PGSManager> instance;

    static bool IsSignedIn();
    // Both speak of the last attempt.
    bool IsSignInOver() const { return lastSignInOver; }
    bool WasSignInSuccessful() const { return lastSignInSuccessful; }

    void SignIn();
    void SignOut();
    // Signs in, loads the cloud copy and adopts it if it wins. This goes on when the button that asked is hidden.
    void SignInAndLoad() { StartRoutine(SignInAndLoadInternal()); }
    void ResetGameWithNewCloudSaves();

private:
    void Start() override;
    void Init();
    void Authenticate(GamesService::SignInKind kind);
    void SignInCallback(bool success);
    Routine SignInAndLoadInternal();

    bool lastSignInOver = false;
    bool lastSignInSuccessful = false;
};

}  // namespace Daub
