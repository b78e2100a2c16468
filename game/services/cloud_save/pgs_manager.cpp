/*
 * Handles the player's sign-in to the platform's games service and sets off cloud loading. Start
 * registers the instance and tries a silent sign-in; later ones are asked for by the player.
 * Results arrive through a callback that records them in two flags.
 */
#include "game/services/cloud_save/pgs_manager.h"

#include "engine/core/log.h"
#include "game/services/cloud_save/pgs_save_manager.h"
#include "platform/services.h"

namespace Daub {

void PGSManager::Start() {
    Singleton::SetInstance(this, instance);
    Init();
}

void PGSManager::Init() {
    Service<GamesService>().Initialize({.savedGames = true, .debugLog = false});
    Authenticate(GamesService::SignInKind::SILENT);
}

bool PGSManager::IsSignedIn() {
    return Service<GamesService>().IsAuthenticated();
}

void PGSManager::SignIn() {
    if (IsSignedIn()) return Log::Warning("Attempted to sign in while a user has already signed in");
    Authenticate(GamesService::SignInKind::ASKED_BY_PLAYER);
}

void PGSManager::SignOut() {
    if (!IsSignedIn()) return Log::Warning("Sign-out was unnecessary");
    Service<GamesService>().SignOut();
    // Cloud saving needs an account, so it is switched off along with the sign-out.
    PGSSaveManager::Current().DisableCloudSaveSave();
}

void PGSManager::Authenticate(GamesService::SignInKind kind) {
    // Reset before the request, so that an answer arriving at once is not overwritten.
    lastSignInOver = false;
    lastSignInSuccessful = false;
    // The answer may come after this object is gone, so it is reached through a Ref that is tested
    // first.
    Service<GamesService>().Authenticate(kind, [self = Ref(this)](bool success) {
        if (self) self->SignInCallback(success);
    });
}

void PGSManager::SignInCallback(bool success) {
    lastSignInOver = true;
    lastSignInSuccessful = success;
    if (!success) return Log::Warning("Sign-in failed");
    Log::Info("Signed in as: {}", Service<GamesService>().UserName());
    Service<GamesService>().SetPopUpPosition(GamesService::PopUpPosition::TOP);
}

Routine PGSManager::SignInAndLoadInternal() {
    SignIn();
    // The load waits for the sign-in itself, so that there is no moment between the two in which to sign out.
    PGSSaveManager::Current().LoadAll(true);
    // Waits for the load to be over, whatever its outcome, before the game is reset.
    co_await WaitUntil([] { return PGSSaveManager::Current().IsLoadAllOver(); });
    ResetGameWithNewCloudSaves();
}

void PGSManager::ResetGameWithNewCloudSaves() {
    StartRoutine(PGSSaveManager::Current().ResetWithCloudSaveInternal());
}

}  // namespace Daub
