/*
 * Keeps the button's label and spinner in step with two things that end separately: the sign-in
 * attempt and the cloud load after it. OnPressed starts the work on PGSManager, and Refresh
 * redraws from the current state and, if asked, leaves a routine behind to redraw once more at the
 * end.
 */
#include "game/services/cloud_save/sign_in_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/services/cloud_save/pgs_manager.h"
#include "game/services/cloud_save/pgs_save_manager.h"

namespace Daub {
namespace {

constexpr double SIGN_OUT_DELAY = 0.3;

}  // namespace

bool SignInButton::ShouldShowWait() {
    return !PGSManager::instance->IsSignInOver() || !PGSSaveManager::Current().IsLoadAllOver();
}

void SignInButton::Refresh(bool initial) {
    Object().Child<Text>("Text").text = PGSManager::IsSignedIn() ? "Sign out" : "Sign in";
    const bool pending = ShouldShowWait();
    // The old tweens have to end first, or two would pull the same alpha in different directions.
    waitFadeTween.Kill();
    textFadeTween.Kill();
    waitFadeTween = Tweens::Fade(Object().Child<CanvasGroup>("Wait"), pending ? 1 : 0, FADE_DURATION).Unscaled();
    textFadeTween = Tweens::Fade(Object().Child<CanvasGroup>("Text"), pending ? 0 : 1, FADE_DURATION).Unscaled();
    if (initial && pending) {
        // Leaves one waiting routine at most, however often the button is enabled. The sign-in
        // itself runs on PGSManager and is not stopped by this.
        StopAllRoutines();
        StartRoutine(RefreshAfterWait());
    }
}

void SignInButton::OnPressed() {
    if (ShouldShowWait()) return;
    if (PGSManager::IsSignedIn()) {
        StartRoutine(SignOut());
    } else {
        PGSManager::instance->SignInAndLoad();
        Refresh(true);
    }
}

Routine SignInButton::RefreshAfterWait() {
    co_await WaitUntil([] { return !ShouldShowWait(); });
    Refresh(false);
}

Routine SignInButton::SignOut() {
    PGSManager::instance->SignOut();
    co_await WaitRealtime(SIGN_OUT_DELAY);
    Refresh(false);
}

}  // namespace Daub
