// The screen after a won common level or challenge. It pays the reward, plainly or multiplied for a video, and then
// leads on: to the leaderboards, the chest room or the next level.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/events/events.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class MultiplierDial;

class WinMenu final : public UiElement {
public:
    static constexpr int INSTAGRAM_OFFER_GEMS = 50;

    using UiElement::OnShow;
    // The data is the Events::Progression::Win.
    void OnShow(const std::any& data) override;
    bool OnShowRequiresData() const override { return true; }

    void OnGetRewardsPressed();
    void OnClaimPressed();
    void OnNextPressed() { nextButtonPressed = true; }
    void OnChestRoomButtonPressed();
    void OnInstagramOfferAccepted();

private:
    // A win pays once: only an offered reward can be taken or claimed, and only a claim can end in a multiplied one.
    enum class Reward { NONE, OFFERED, CLAIMING };

    void OnDisable() override { reward = Reward::NONE; }

    Routine ShowBanner();
    Routine ShowPerfect(int perfectReward);
    static Routine OnChallengeFinishedAgain();
    Routine ShowReward(int baseReward);
    void ShowInstagramOffer() const;
    Routine ShowMultiplier();

    void OnClaimEnded(bool watched);
    Routine PayOut(bool claimed);
    void ShowLeaderboards() const;
    void FlyGems(bool claimed, int multiplier);
    Routine WaitForNext();
    Routine PayInstagramOffer();

    SceneObject& Part(std::string_view path) const { return Object().Child(path); }
    MultiplierDial& Dial() const;

    Reward reward = Reward::NONE;
    // With the perfect bonus.
    int levelRewardGems = 0;
    bool wasChallenge = false;
    // Neither of these two after a challenge.
    bool showsPerfect = false;
    bool shouldShowChestRoom = false;
    bool nextButtonPressed = false;
    // For the whole run.
    bool instagramOfferAcceptedOnce = false;
};

}  // namespace Daub
