/*
 * Shows one row of the daily missions and handles its two buttons. Init ties the row to a mission
 * and sets the first state; from then on MissionProgress moves the bar and turns IN_PROGRESS into
 * COMPLETED, and a claim turns that into COLLECTED. An ordinary mission can be completed by
 * watching an ad and is then claimed with a button, while the special one must be completed first
 * and is claimed by watching an ad.
 */
#include "framework/daily/daily_mission_item.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/ui/ui.h"
#include "framework/daily/daily.h"
#include "framework/daily/daily_events.h"
#include "framework/daily/daily_missions_menu.h"
#include "framework/services/ads/ad_manager.h"

namespace Daub {
namespace {

constexpr float FILL_SECONDS = 0.3F;
constexpr float MODEL_SHRINK_SECONDS = 0.5F;

void SetShown(CanvasGroup& group, bool shown) {
    shown ? Ui::Show(group) : Ui::Hide(group);
}

}  // namespace

void DailyMissionItem::Awake() {
    EventManager::AddListener<Events::Daily::Missions::MissionProgress>(this, [this] {
        // The event does not say which mission moved, so an active row redraws on the progress of
        // any of them.
        if (mission && IsActiveAndEnabled()) UpdateProgress(false);
    });
}

void DailyMissionItem::Init(int row) {
    const DailyMissionsManager& manager = *Daily::instance->dailyMissions;
    index = row;
    mission = manager.GetMissionByIndex(row);
    // Must be known before SetState, which chooses the layout by it.
    special = row == manager.GetSpecialMissionIndex();

    for (const char* name : {"ProgressBar", "Description"}) Ui::MakeVisible(Group(name));
    // SetState shows the overlay but does not hide it again, so a row that is given another
    // mission depends on this reset.
    for (const char* name : {"Overlay", "ClaimButton", "AdButton"}) Ui::MakeInvisible(Group(name));
    Object().Child<Image>("Icon").sprite = findIcon(*mission);
    Object().Child<Text>("Description").text = mission->GetDescription();
    Object().Child("Prize/Gem").SetActive(!(special && mission->rewardCollected));
    // A base of 10 and a difficulty of 3 read "+30".
    Object().Child<Text>("Prize/Count").text = fmt::format("+{}", mission->GetReward(manager.config.gemCountBase));

    // The bar moves a finished mission on to COMPLETED.
    SetState(mission->rewardCollected ? State::COLLECTED : State::IN_PROGRESS);
    UpdateProgress(true);
}

void DailyMissionItem::UpdateProgress(bool immediate) {
    // A restored mission may hold more than its target: 12 of 10 is shown as 10/10 with a full
    // bar.
    const int progress = std::min(mission->Progress(), mission->Target());
    const float share = static_cast<float>(progress) / static_cast<float>(mission->Target());
    auto& fill = Object().Child<Image>("ProgressBar/Base/FillParent/Fill");
    // An earlier fill that is still running would go on writing over the new value.
    Tweens::Kill(fill);
    if (immediate) {
        fill.fillAmount = share;
    } else {
        // Starts from what the bar shows now, so a second step during the animation carries on
        // without a jump.
        Tweens::Field(fill, fill.fillAmount, share, FILL_SECONDS).SetEase(Ease::OUT_QUAD).Unscaled();
    }
    Object().Child<Text>("ProgressBar/Text").text = fmt::format("{}/{}", progress, mission->Target());
    // A collected mission is complete as well. Without the check of the state, the next progress
    // event would take it back to COMPLETED and let it be claimed again.
    if (currentState == State::IN_PROGRESS && mission->IsCompleted()) SetState(State::COMPLETED);
}

void DailyMissionItem::SetState(State state) {
    // Set first, because both layout methods read the state from the field.
    currentState = state;
    Object().Child("CheckMark").SetActive(state == State::COLLECTED);
    if (state == State::COLLECTED) Ui::Show(Group("Overlay"));
    special ? ShowSpecialState() : ShowMissionState();
}

void DailyMissionItem::ShowMissionState() const {
    currentState == State::IN_PROGRESS ? Ui::Show(Group("AdButton")) : Ui::MakeInvisible(Group("AdButton"));
    SetShown(Group("ClaimButton"), currentState == State::COMPLETED);
}

void DailyMissionItem::ShowSpecialState() const {
    // The button takes the place of the words and the bar.
    const bool claimable = currentState == State::COMPLETED;
    // Here the ad button is the claim, so it appears on completion, whereas an ordinary row shows
    // it while in progress.
    SetShown(Group("AdButton"), claimable);
    for (const char* name : {"ProgressBar", "Description"})
        claimable ? Ui::FadeOut(Group(name)) : Ui::FadeIn(Group(name));

    if (currentState != State::COLLECTED) return;
    for (const auto& model : Object().Child("Skin/Item").Children()) {
        Tweens::Scale(*model, 0, MODEL_SHRINK_SECONDS).SetEase(Ease::IN_OUT_QUAD).Unscaled();
    }
}

void DailyMissionItem::OnClaimPressed() {
    if (!mission || currentState != State::COMPLETED) return;
    // The state moves on before the manager and the menu are told, so a further press finds
    // COLLECTED and pays nothing.
    SetState(State::COLLECTED);
    Daily::instance->dailyMissions->SetMissionRewardCollected(*mission);
    Object().FindInParents<DailyMissionsMenu>()->OnRewardClaimed(index);
}

void DailyMissionItem::OnAdButtonPressed() {
    // For an ordinary mission the ad replaces the remaining work, which makes sense while it is in
    // progress; for the special one it replaces the claim press.
    if (!mission || currentState != (special ? State::COMPLETED : State::IN_PROGRESS)) return;
    // The series may run out while the ad plays, and the ad was not watched for a mission of the next one.
    const auto onSuccess = [self = Ref(this), watchedFor = mission] {
        // The row itself may also be gone by the time the ad ends.
        if (self && watchedFor) self->OnAdWatched();
    };
    AdManager::instance->ShowRewardedAd(special ? "daily-missions-claim" : "daily-missions-skip-single", onSuccess);
}

void DailyMissionItem::OnAdWatched() {
    // The special mission is claimed at once, after OnClaimPressed has checked the state again. An
    // ordinary one is merely completed: SetProgress raises MissionProgress, this row's listener
    // brings up the claim button, and the gems still wait for a press.
    special ? OnClaimPressed() : mission->SetProgress(mission->Target());
}

CanvasGroup& DailyMissionItem::Group(std::string_view name) const {
    return Object().Child<CanvasGroup>(name);
}

}  // namespace Daub
