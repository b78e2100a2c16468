/*
 * Paints the list of challenges and routes the taps on it. OnShow looks up the child objects the
 * first time, hides both boxes, repaints the entries from the state in ChallengesManager and
 * starts their staggered entrance. A tap on an open entry leads to one of the two boxes, which are
 * told the index of the challenge. An entry's place among the children of the list serves as that
 * index throughout, so the order of the children matters.
 */
#include "framework/progression/challenges_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/ui/animated_ui_element.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/challenges_menu_boxes.h"

namespace Daub {
namespace {

constexpr float FINISHED_BRIGHTNESS = 0.75F;
// The shares of the list at which green and yellow are reached.
constexpr float GREEN_SHARE = 0.4F;
constexpr float YELLOW_SHARE = 0.6F;
constexpr Color BLUE = Color::Bytes(0, 167, 255);
constexpr Color GREEN{0, 1, 0.3F};
constexpr Color YELLOW{1, 1, 0};
constexpr Color RED{1, 0, 0};
constexpr float DARKEST_GREY = 0.25F;
constexpr float GREY_RANGE = 0.45F;

// Real seconds from one entry's entrance to the next.
constexpr float ENTRANCE_STEP = 0.03F;
constexpr float ENTRANCE_STEP_BEHIND_BOX = 0.015F;

bool IsFinished(int index) {
    return ChallengesManager::instance->GetChallenge(index).IsFinishedOnce();
}

// Plays the sign's entrance at each call that shows it, even if it was already visible.
void SetSign(SceneObject& sign, bool shown) {
    sign.SetActive(shown);
    if (shown) sign.Get<AnimatedUiElement>().Appear();
}

}  // namespace

bool ChallengesMenu::IsChallengeLocked(int index) {
    return ChallengesManager::instance->IsChallengeLocked(index);
}

bool ChallengesMenu::IsVideoLocked(int index) {
    return ChallengesManager::instance->IsVideoLocked(index);
}

float ChallengesMenu::GetChallengeBrightness(int index) {
    return IsFinished(index) ? FINISHED_BRIGHTNESS : 1;
}

// Blends evenly inside three bands. With 15 entries, green is 6 and yellow is 9: index 3 lies
// halfway from blue to green, index 6 is pure green, index 9 pure yellow, and index 14 is five
// sixths of the way to red.
Color ChallengesMenu::GetOpenColor(int index, int count) {
    const auto green = static_cast<int>(static_cast<float>(count) * GREEN_SHARE);
    const auto yellow = static_cast<int>(static_cast<float>(count) * YELLOW_SHARE);
    const auto band = [index](Color from, Color to, int first, int end) {
        return from + (to - from) * (static_cast<float>(index - first) / static_cast<float>(end - first));
    };
    // With index from 0 to count - 1, the band chosen here holds at least that index, so its width
    // is never 0 in the division.
    if (index < green) return band(BLUE, GREEN, 0, green);
    return index < yellow ? band(GREEN, YELLOW, green, yellow) : band(YELLOW, RED, yellow, count);
}

Color ChallengesMenu::GetLockedColor(int index, int count) {
    // Falls evenly down the list. With 15 entries, index 5 gets 0.45 / 15 * 10 + 0.25 = 0.55, and
    // index 14 gets 0.28.
    const float grey = GREY_RANGE / static_cast<float>(count) * static_cast<float>(count - index) + DARKEST_GREY;
    return {grey, grey, grey};
}

void ChallengesMenu::OnShow() {
    // An entrance left over from an earlier show would otherwise go on beside the new one.
    StopAllRoutines();
    // Runs once only, since a second Init would add another click listener to each button.
    if (!challenges) Init();
    Object().Child<ScrollView>("ScrollRect").SetNormalizedPosition({1, 1});
    Ui::MakeInvisible(*challengeBoxGroup);
    Ui::MakeInvisible(*videoBoxGroup);
    UpdateButtons();
    StartRoutine(MakeElementsAppearAnimated());
}

void ChallengesMenu::Init() {
    challenges = Object().Child("ScrollRect/ListParent/Challenges");
    challengeBoxGroup = Object().Child<CanvasGroup>("ChallengeBox");
    videoBoxGroup = Object().Child<CanvasGroup>("VideoBox");
    for (int i = 0; i < challenges->ChildCount(); ++i) {
        challenges->ChildAt(i).Child<Button>("Button").onClick.Add([this, i] { OnChallengeClicked(i); });
    }
}

void ChallengesMenu::UpdateButtons() const {
    const int count = challenges->ChildCount();
    for (int i = 0; i < count; ++i) {
        const SceneObject& entry = challenges->ChildAt(i);
        const bool locked = IsChallengeLocked(i);
        // Finished entries are dimmed to three quarters of their colour; locked ones get their
        // grey undimmed.
        entry.Child<Image>("Button").color =
            locked ? GetLockedColor(i, count) : GetOpenColor(i, count) * GetChallengeBrightness(i);
        entry.Child("Lock").SetActive(locked);
        entry.Child("NumberLayout/Number").SetActive(!locked);
        // While an entry is locked it shows only the lock. The video sign has to wait until the
        // challenges before it are finished.
        SetSign(entry.Child("NumberLayout/Video"), !locked && IsVideoLocked(i));
        SetSign(entry.Child("CheckMark"), IsFinished(i));
    }
}

Routine ChallengesMenu::MakeElementsAppearAnimated() {
    // Hides the whole list first, so that no entry is seen before its turn.
    for (const auto& entry : challenges->Children()) entry->Get<AnimatedUiElement>().SetInvisible(true);
    for (int i = 0; i < challenges->ChildCount(); ++i) {
        challenges->ChildAt(i).Get<AnimatedUiElement>().Appear(true);
        // The box is checked again for each entry, so opening one midway quickens the rest.
        // Without a box, the last of 15 entries follows after 14 waits, about 0.42 seconds.
        co_await WaitRealtime(challengeBoxGroup->Object().IsActive() ? ENTRANCE_STEP_BEHIND_BOX : ENTRANCE_STEP);
    }
}

void ChallengesMenu::OnChallengeClicked(int challengeIndex) {
    // Has to be tested first, because IsVideoLocked does not look at the earlier challenges.
    if (IsChallengeLocked(challengeIndex)) return;
    if (IsVideoLocked(challengeIndex)) {
        ShowVideoBox(challengeIndex);
    } else {
        ShowChallenge(challengeIndex);
    }
}

void ChallengesMenu::ShowChallenge(int challengeIndex) {
    Ui::Show(*challengeBoxGroup, true);
    challengeBoxGroup->Object().Get<ChallengesMenuChallengeBox>().OnOpen(challengeIndex);
}

void ChallengesMenu::HideChallenge() {
    Ui::Hide(*challengeBoxGroup, true);
}

void ChallengesMenu::ShowVideoBox(int challengeIndex) {
    Ui::Show(*videoBoxGroup, true);
    videoBoxGroup->Object().Get<ChallengesMenuVideoLockBox>().OnOpen(challengeIndex);
}

void ChallengesMenu::HideVideoBox() {
    Ui::Hide(*videoBoxGroup, true);
}

void ChallengesMenu::OnBackButtonPressed() {
    UiManagerBase::main->Invoke("HideChallengesMenu");
}

bool ChallengesMenu::HandleBackButton() {
    // The challenge box counts as open while it blocks raycasts. The button then closes just the
    // box, and the next press leaves the menu.
    if (challengeBoxGroup->blocksRaycasts) {
        HideChallenge();
    } else {
        AudioManager::Sfx().Play("click");
        OnBackButtonPressed();
    }
    return true;
}

}  // namespace Daub
