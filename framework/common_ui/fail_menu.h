// The screen of a failed level. For a while it offers a second chance in exchange for a rewarded ad.
#pragma once

#include "engine/tween/owned_tween.h"
#include "framework/core/events/events.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class FailMenu final : public UiElement {
public:
    using Fail = Events::Progression::Fail;

    static constexpr int MAX_REVIVE_USE_COUNT = 2;
    static constexpr float SECOND_CHANCE_TIMEOUT = 10;

    using UiElement::OnShow;
    // The data is the Fail event.
    void OnShow(const std::any& data) override;
    bool OnShowRequiresData() const override { return true; }
    bool HandleBackButton() override;

    bool ShouldShowSecondChance(const Fail& fail) const;
    void OnAdButtonPressed();
    void OnRestartPressed();
    void KillCircleAnimation() const { circleTweener.Kill(); }

private:
    void Start() override;

    void ShowTexts(const Fail& fail) const;
    void ShowRecord() const;
    void ShowBanner() const;
    void StopCountdown();
    Routine UpdateAdButtonTimeout();

    OwnedTween circleTweener;
    // Since the level began playing.
    int reviveUseCount = 0;
    bool challengeActive = false;
};

}  // namespace Daub
