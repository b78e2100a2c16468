/*
 * Draws the tile of one day from its index and the state of the daily reward, and passes a click
 * on today's tile to the menu. Init has to come first, as the other methods go by the index it
 * stores.
 */
#include "framework/daily/daily_reward_item.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/core/ui/animated_ui_element.h"
#include "framework/daily/daily.h"
#include "framework/daily/daily_reward_menu.h"

namespace Daub {
namespace {

constexpr float TODAY_SCALE = 1.2F;
constexpr float SHRINK_SECONDS = 0.1F;

}  // namespace

void DailyRewardItem::Init(int day) {
    index = day;
    ShowDay(IsToday(), !Daily::instance->dailyReward->IsRewardAvailable(day));
    Object().Child("Day").SetLocalScale(IsToday() ? TODAY_SCALE : 1);
}

void DailyRewardItem::OnSelected() const {
    // The menu calls this before the claim is counted, while IsToday still holds, so the claimed
    // look is passed in directly.
    ShowDay(false, true);
    // Has to follow ShowDay, which kills the tweens of "Day".
    Tweens::Scale(Object().Child("Day"), 1, SHRINK_SECONDS).Unscaled();
}

void DailyRewardItem::OnClick() const {
    if (IsToday()) Object().FindInParents<DailyRewardMenu>()->OnClaimPressed();
}

bool DailyRewardItem::IsToday() const {
    const DailyReward& reward = *Daily::instance->dailyReward;
    // With 2 days claimed this is the tile of index 2: "TODAY" once the prize is due, "DAY 3"
    // until then.
    return index == reward.ClaimedRewardsCount() && reward.IsReady();
}

void DailyRewardItem::ShowDay(bool today, bool claimed) const {
    using enum AnimatedUiElement::Importance;
    Object().Get<AnimatedUiElement>().SetImportance(today ? HIGH : NORMAL);
    Object().Child("HaloMask").SetActive(today);
    Object().Child("SelectedOutlines").SetActive(today);
    Object().Child<Text>("Day/Text").text = today ? "TODAY" : fmt::format("DAY {}", index + 1);
    Tweens::Kill(Object().Child("Day"));

    Object().Child("CheckMark").SetActive(claimed);
    Object().Child("Gem/Count").SetActive(!claimed);
    if (SceneObject* skinText = Object().Find("SkinText")) skinText->SetActive(!claimed);
}

}  // namespace Daub
