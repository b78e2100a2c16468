/*
 * Shows the current series and changes it on screen when its time runs out or an ad skips it.
 * OnShow first clears up whatever an earlier visit left behind, then fills the rows and starts the
 * clock and WaitForReady. While the screen is open, both kinds of change are animated by
 * ReshowMissions. The reshowing flag keeps two reshows apart, and resetting holds back the button
 * and the timer during a skip. Rows are found by their index, with the special one last, as in the
 * manager's list.
 */
#include "framework/daily/daily_missions_menu.h"

#include "engine/tween/tweens.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/ui/animated_ui_element.h"
#include "framework/core/ui/countdown.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/daily/daily.h"
#include "framework/daily/daily_mission_item.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/skins/prize_payout.h"

namespace Daub {
namespace {

constexpr int GEM_PARTICLE_COUNT = 30;
constexpr float SWING_DEGREES = 30;
constexpr float SWING_SECONDS = 4;

// The reshow, in real seconds: from one part to the next, with all of them gone, and until the last has settled.
constexpr float STAGGER = 0.1F;
constexpr float EMPTY_PAUSE = 0.2F;
constexpr float SETTLE_PAUSE = 0.5F;

DailyMissionsManager& Manager() {
    return *Daily::instance->dailyMissions;
}

}  // namespace

void DailyMissionsMenu::OnShow() {
    StopAllRoutines();
    if (Manager().IsReady()) Manager().ResetMissions(false);

    // Set before EndReshow and the Init methods, which all find the rows through it.
    items = Object().Child("Missions/Items");
    if (auto& panel = Object().Child<CanvasGroup>("Missions"); !panel.Object().IsActive()) Ui::Show(panel);
    EndReshow();
    SetResetting(false);
    // The rows come before the rewards, because InitRewards asks the special row for its state,
    // which must belong to the present series.
    InitRows();
    InitRewards(true);

    StartRoutine(
        Countdown::Run(Object().Child("Missions/Time"), "New Missions In ", [] { return Manager().NextTime(); }));
    StartRoutine(WaitForReady());
    Manager().OnSeenMissions();
}

bool DailyMissionsMenu::HandleBackButton() {
    OnBackPressed();
    return true;
}

void DailyMissionsMenu::OnBackPressed() {
    UiManagerBase::main->Invoke("HideDailyMissionsMenu");
}

void DailyMissionsMenu::InitRows() const {
    for (int i = 0; i < items->ChildCount(); ++i) Row(i).Init(i);
}

// The special row ends up in one of three ways: "Prize" if there is no skin to offer, "Skin" if
// there is one and the row is unclaimed, and neither if there is one but the row is already
// claimed.
void DailyMissionsMenu::InitRewards(bool resetSpecial) {
    const std::vector<SkinPrize> candidates = ChooseDailySkinPrizes(1, Manager().config.prioritizedSkins);
    const bool claimed = SpecialRow().CurrentState() == DailyMissionItem::State::COLLECTED;
    selectedSkinPrize.reset();
    if (!candidates.empty() && !claimed) selectedSkinPrize = candidates.front();

    const SceneObject& row = SpecialRow().Object();
    row.Child("Prize").SetActive(candidates.empty());
    row.Child("Skin").SetActive(selectedSkinPrize.has_value());
    // When the special mission outlives a skip, the model that is already in its row is left
    // alone.
    if (selectedSkinPrize && resetSpecial) ShowPrizeModel(row.Child("Skin/Item"));
}

void DailyMissionsMenu::ShowPrizeModel(SceneObject& holder) const {
    ShowSkinModel(selectedSkinPrize.value(), holder, Object().Child("Helpers/SkinScaleHelper"));
    // An earlier swing loops forever, so it has to end before the holder is turned to its starting
    // angle. The new one takes 4 seconds from -30 to 30 degrees, and as long back.
    Tweens::Kill(holder);
    holder.SetLocalEulerAngles({0, -SWING_DEGREES, 0});
    Tweens::Rotate(holder, {0, SWING_DEGREES, 0}, SWING_SECONDS)
        .SetEase(Ease::IN_OUT_SINE)
        .SetLoops(LOOP_FOREVER, LoopType::YOYO)
        .Unscaled();
}

void DailyMissionsMenu::OnRewardClaimed(int index) {
    VibrationManager::Heavy();
    // The skin may have been unlocked in some other way since InitRewards chose it. The claim then
    // pays gems.
    if (index == Manager().GetSpecialMissionIndex() && selectedSkinPrize && selectedSkinPrize->skin->IsLocked()) {
        selectedSkinPrize->Unlock();
        PrizePayout::CelebrateSkin(Object().Child("Effects/SkinEffect"),
                                   Row(index).Object().Child("Skin/Item").Position());
    } else {
        PrizePayout::CelebrateGems(Row(index).GetGemPosition(), GEM_PARTICLE_COUNT);
        PrizePayout::PayGems(Manager().GetMissionByIndex(index).GetReward(Manager().config.gemCountBase));
    }
}

Routine DailyMissionsMenu::WaitForReady() {
    while (true) {
        // A skip does its own reshow, so the timer stands back until that is over. After a timed
        // reshow the deadline has moved on, and this waits again.
        co_await WaitUntil([this] { return !resetting && Manager().IsReady(); });
        co_await ReshowMissions(false);
    }
}

void DailyMissionsMenu::OnResetPressed() {
    if (resetting) return;
    // Nothing is locked until the callback runs, so an ad that never calls it leaves the button
    // usable.
    AdManager::instance->ShowRewardedAd("daily-missions-skip-all", [self = Ref(this)] { self->SkipSeries(); });
}

void DailyMissionsMenu::SkipSeries() {
    SetResetting(true);
    Manager().ResetMissions(true);
    // The ad can end with the screen closed. There is then nothing to animate, and the next OnShow
    // clears the flag.
    if (IsActiveAndEnabled()) StartRoutine(ReshowMissions(true));
}

Routine DailyMissionsMenu::ReshowMissions(bool ad) {
    // The series may have run out during the ad.
    co_await WaitUntil([this] { return !reshowing; });
    reshowing = true;
    // A reset by the timer replaces the special mission, and so does one by an ad if its prize was
    // claimed. Otherwise its row and the clock stay in place.
    const bool refreshSpecial = !ad || SpecialRow().CurrentState() == DailyMissionItem::State::COLLECTED;
    const std::vector<Ref<SceneObject>> parts = PartsToReshow(refreshSpecial);

    Ui::PlayDisappearAnimation(Object().Child("ResetButton"));
    for (const Ref<SceneObject>& part : parts) {
        part->Add<AnimatedUiElement>().Disappear();
        co_await WaitRealtime(STAGGER);
    }
    co_await WaitRealtime(EMPTY_PAUSE);

    Manager().ResetMissions(ad);
    InitRows();
    InitRewards(refreshSpecial);

    for (const Ref<SceneObject>& part : parts) {
        part->Get<AnimatedUiElement>().Appear();
        co_await WaitRealtime(STAGGER);
    }
    // Without this, GetNotificationCount would go on reporting the series that has just appeared
    // as unseen.
    Manager().OnSeenMissions();
    co_await WaitRealtime(SETTLE_PAUSE);

    EndReshow();
    Ui::PlayAppearAnimation(Object().Child("ResetButton"));
    // A timed reshow leaves the flag alone, because a skip may have set it and be waiting for this
    // reshow to end.
    if (ad) SetResetting(false);
}

// In the order in which they go and come. The clock belongs with the special row.
std::vector<Ref<SceneObject>> DailyMissionsMenu::PartsToReshow(bool withSpecial) const {
    std::vector<Ref<SceneObject>> parts;
    if (withSpecial) parts = {Object().Child("Missions/Time"), SpecialRow().Object()};
    // Leaves out the last child, the special row: of four children, 2, 1 and 0 are added in that
    // order.
    for (int i = items->ChildCount() - 2; i >= 0; --i) parts.emplace_back(items->ChildAt(i));
    return parts;
}

// Also tidies up after a reshow that was cut short.
void DailyMissionsMenu::EndReshow() {
    // Goes through all the parts, since an interrupted reshow may have stopped at any of them.
    // Those without an animation only get their scale set.
    for (const Ref<SceneObject>& part : PartsToReshow(true)) {
        if (auto* animation = part->TryGet<AnimatedUiElement>()) part->Remove(*animation);
        part->SetLocalScale(1);
    }
    reshowing = false;
}

void DailyMissionsMenu::SetResetting(bool value) {
    resetting = value;
    Object().Child<CanvasGroup>("ResetButton").blocksRaycasts = !value;
}

DailyMissionItem& DailyMissionsMenu::Row(int index) const {
    return items->ChildAt(index).Get<DailyMissionItem>();
}

DailyMissionItem& DailyMissionsMenu::SpecialRow() const {
    return Row(items->ChildCount() - 1);
}

}  // namespace Daub
