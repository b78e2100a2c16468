/*
 * Writes the number of the active challenge, or else of the level, at the start and again on each
 * Init event.
 */
#include "framework/common_ui/level_number_indicator.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"

namespace Daub {

void LevelNumberIndicator::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &LevelNumberIndicator::OnInit);
    // Fills the text at once, without waiting for the next event.
    OnInit();
}

void LevelNumberIndicator::OnInit() const {
    // Both managers are reached through their instances, so they must exist before this element
    // starts.
    const ChallengesManager& challenges = *ChallengesManager::instance;
    Object().Child<Text>("Text").text = challenges.IsAnyChallengeActive()
                                            ? fmt::format("Challenge #{}", challenges.GetActiveChallengeNumber())
                                            : fmt::format("Level {}", LevelManager::instance->commonLevelNumber);
}

}  // namespace Daub
