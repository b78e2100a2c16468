// Lies over a challenge that waits for its first touch, with a way back to the list.
#pragma once

#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/progression/challenges_manager.h"

namespace Daub {

class ChallengeStartMenu final : public UiElement {
public:
    void OnHomeButtonPressed() {
        ChallengesManager& challenges = *ChallengesManager::instance;
        SceneTransitionManager::instance->RestartGameScene();
        UiManagerBase::main->Invoke("ShowChallengeAfterSceneLoad", {challenges.GetActiveChallengeNumber()});
        challenges.SetTryOver();
    }
};

}  // namespace Daub
