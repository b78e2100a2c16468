// Names the level being played for analytics: "Level0007", "Bonus0007" or "Challenge0007".
#pragma once

#include <string_view>

#include "framework/services/analytics/analytics_extensions_base.h"

namespace Daub {

class AnalyticsExtensions final : public AnalyticsExtensionsBase {
public:
    std::string GetCurrentLevelId() override { return GetLevelId(GetCurrentLevelType(), GetCurrentLevelNum()); }

    static std::string_view GetCurrentLevelType();
    // The common level's number, whatever is being played.
    static int GetCurrentLevelNum();
    static std::string GetLevelId(std::string_view levelType, int levelNum);
};

}  // namespace Daub
