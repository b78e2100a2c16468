/*
 * Fills the title of either box and gives its Start button an action. One box starts the
 * challenge; the other shows a rewarded ad, whose callback unlocks the challenge and goes on to
 * the first box. Neither keeps the index, which lives in the button's callback, so OnOpen has to
 * run for each challenge shown.
 */
#include "framework/progression/challenges_menu_boxes.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/challenges_menu.h"
#include "framework/services/ads/ad_manager.h"

namespace Daub {
namespace {

void SetUpBox(const SceneObject& box, int challengeIndex, std::function<void()> onStart) {
    box.Child<Text>("Box/TopBar/Title").text = "Challenge #" + std::to_string(challengeIndex + 1);
    auto& start = box.Child<Button>("Box/Buttons/Start").onClick;
    // The box is reused, and without this Start would also run the actions of challenges opened
    // earlier.
    start.Clear();
    start.Add(std::move(onStart));
}

void Unlock(ChallengesMenu& menu, int challengeIndex) {
    // Set before UpdateButtons, which reads it to take the video sign off the entry.
    ChallengesManager::instance->GetChallenge(challengeIndex).SetSpecialUnlockConditionComplete(true);
    menu.HideVideoBox();
    menu.UpdateButtons();
    menu.ShowChallenge(challengeIndex);
    ChallengesManager::instance->Save();
}

}  // namespace

void ChallengesMenuChallengeBox::OnOpen(int challengeIndex) const {
    Object().Child<Text>("Box/Description").text = ChallengesManager::instance->GetChallengeDescription(challengeIndex);
    SetUpBox(Object(), challengeIndex, [=] { ChallengesManager::instance->StartChallenge(challengeIndex); });
}

void ChallengesMenuVideoLockBox::OnOpen(int challengeIndex) const {
    const Ref<ChallengesMenu> menu = Object().Child<ChallengesMenu>("..");
    SetUpBox(Object(), challengeIndex,
             [=] { AdManager::instance->ShowRewardedAd("unlock-challenge", [=] { Unlock(*menu, challengeIndex); }); });
}

void ChallengesMenuVideoLockBox::OnClosePressed() const {
    Object().Child<ChallengesMenu>("..").HideVideoBox();
}

}  // namespace Daub
