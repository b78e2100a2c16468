// The calendar of the daily reward, on which today's prize is claimed. Nothing in this game opens it, and the UI
// manager does not know its request to be closed.
#pragma once

#include <map>

#include "engine/time/wall_clock.h"
#include "framework/core/ui/ui_element.h"
#include "framework/skins/skin_prizes.h"

namespace Daub {

class DailyRewardItem;

class DailyRewardMenu final : public UiElement {
public:
    using UiElement::OnHide;
    using UiElement::OnShow;
    void OnShow() override;
    void OnHide() override { StopAllRoutines(); }

    void OnClaimPressed();
    void OnBackPressed() { Hide(); }

private:
    static void Hide();
    static Routine HideSoon();

    void SetNextTime();
    void InitElements() const;
    void SetClaimButton(bool active) const;
    void InitRewards();
    void ChooseSkinPrizes();
    void Pay(int day) const;

    Routine WaitForReady();
    Routine ShowNewDay();

    DailyRewardItem& Tile(int day) const;

    // What the clock counts down to, and what a claim makes the time of the next one.
    Ticks nextTime = 0;
    // By day. A SKIN day that is missing pays gems.
    std::map<int, SkinPrize> selectedSkinPrizes;
};

}  // namespace Daub
