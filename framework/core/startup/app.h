// What the application's configuration says, for every part of the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "framework/core/input/joystick_config.h"

namespace Daub::App {

enum class Store { UNDEFINED, APP_STORE, GOOGLE_PLAY, CAFE_BAZAAR, MYKET };

inline constexpr std::string_view DEFAULT_LANGUAGE = "English";

std::string GetDefaultLanguage();
Store GetTargetStore();
bool AreAdsEnabled();
bool AreBannerAdsEnabled();
bool IsCrossPromotionEnabled();
// Level starts between two showings of the cross-promotion card.
int GetCrossPromotionLevelIncrement();
const std::string& GetIOSAppId();
bool RequireInternetConnection();
Color GetTransitionColor();
Color GetSignatureColor();
const Curve& GetUiElasticEase();
const std::string& GetInstagramId();
const std::vector<std::vector<std::string>>& GetAdditionalWarmupSets();
const JoystickConfig& GetJoystickConfig();
// Always false: no build of the game hides its buttons for filming.
bool IsRecordMode();
bool IsDebugDrawEnabled();
bool IsCursorEnabled();
// For developers: whether a replayed recording stands in for the real pointer.
bool IsInputReplayEnabled();
bool IsFrameMeterEnabled();
// A development build keeps its level events out of the analytics.
bool IsDevelopmentBuild();

}  // namespace Daub::App
