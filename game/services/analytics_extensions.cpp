/*
 * Builds level identifiers from a type and a number. An active bonus takes precedence over an
 * active challenge, and anything else is a plain level.
 */
#include "game/services/analytics_extensions.h"

#include <fmt/core.h>

#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"

namespace Daub {
namespace {

constexpr int LAST_NUMBERED_LEVEL = 9999;

}  // namespace

std::string_view AnalyticsExtensions::GetCurrentLevelType() {
    if (LevelManager::instance->bonusActivated) return "Bonus";
    return ChallengesManager::instance->IsAnyChallengeActive() ? "Challenge" : "Level";
}

int AnalyticsExtensions::GetCurrentLevelNum() {
    return LevelManager::instance->commonLevelNumber;
}

// Numbers are padded to four digits, so 7 gives "Level0007". All above 9999 share one identifier:
// 10000 gives "Level_9999+".
std::string AnalyticsExtensions::GetLevelId(std::string_view levelType, int levelNum) {
    if (levelNum > LAST_NUMBERED_LEVEL) return fmt::format("{}_{}+", levelType, LAST_NUMBERED_LEVEL);
    return fmt::format("{}{:04}", levelType, levelNum);
}

}  // namespace Daub
