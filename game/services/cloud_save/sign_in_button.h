// The home screen's button that signs the player in or out, with a spinner while that or the cloud load is pending.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Daub {

class SignInButton final : public Component {
public:
    static constexpr float FADE_DURATION = 0.2F;

    // With `initial`, it also refreshes once more when what is pending has ended.
    void Refresh(bool initial);
    void OnPressed();
    static bool ShouldShowWait();

private:
    // A wait ends when the home screen is hidden, and has to begin anew when it returns.
    void OnEnable() override { Refresh(true); }

    Routine RefreshAfterWait();
    Routine SignOut();

    Tween waitFadeTween;
    Tween textFadeTween;
};

}  // namespace Daub
