// The screen of the daily missions: the rows of the series, the clock that counts down to the next one, and a button
// that skips to it for an ad. It pays the rows' prizes.
#pragma once

#include <optional>
#include <vector>

#include "framework/core/ui/ui_element.h"
#include "framework/skins/skin_prizes.h"

namespace Daub {

class DailyMissionItem;

class DailyMissionsMenu final : public UiElement {
public:
    using UiElement::OnHide;
    using UiElement::OnShow;
    void OnShow() override;
    void OnHide() override { StopAllRoutines(); }
    bool HandleBackButton() override;

    void OnBackPressed();
    void OnResetPressed();
    void OnRewardClaimed(int index);

private:
    void InitRows() const;
    void InitRewards(bool resetSpecial);
    void ShowPrizeModel(SceneObject& holder) const;

    Routine WaitForReady();
    void SkipSeries();
    Routine ReshowMissions(bool ad);
    std::vector<Ref<SceneObject>> PartsToReshow(bool withSpecial) const;
    void EndReshow();
    void SetResetting(bool value);

    DailyMissionItem& Row(int index) const;
    DailyMissionItem& SpecialRow() const;

    Ref<SceneObject> items;
    // What the special row pays. Without one it pays gems.
    std::optional<SkinPrize> selectedSkinPrize;
    // From the ad that skips the series to the end of its reshow.
    bool resetting = false;
    bool reshowing = false;
};

}  // namespace Daub
