/*
 * Reads the notification settings, puts the standard texts into an order fixed by a seed, and
 * finds which row of the limit table applies to a player's level.
 */
#include "framework/services/notifications/notification_config.h"

#include <limits>

#include "engine/config/config.h"
#include "framework/core/random/p_random.h"
#include "framework/services/notifications/notification_content.h"
#include "framework/services/notifications/notification_timing.h"

namespace Daub {
namespace {

NotificationConfig::StandardContent ReadContent(ConfigReader& in) {
    const std::optional<NotificationConfig::Feel> feel = NotificationContent::FindFeel(in.String("feel"));
    // Fail must not return, because the next line dereferences the feel.
    if (!feel) in.Fail("feel", "must name a feel, such as JOYFUL");
    return {in.String("title"), in.String("text"), *feel};
}

}  // namespace

std::vector<NotificationConfig::StandardContent> NotificationConfig::GetStandardContents(int seed) const {
    std::vector<StandardContent> contents = standardContents;
    // Numbered before the shuffle, so a text's content id stays its position in the file whatever
    // the seed.
    for (int index = 0; StandardContent & content : contents) content.index = index++;
    PRandom::Shuffle(contents, seed);
    return contents;
}

int NotificationConfig::GetLimitIndex(int commonLevel) const {
    // Capped at the last row of LIMIT_TABLE, so surplus thresholds cannot lead past its end.
    const size_t last = std::min(levelThresholds.size(), NotificationTiming::LIMIT_TABLE.size() - 1);
    size_t index = 0;
    while (index < last && levelThresholds[index] <= commonLevel) ++index;
    // With thresholds 10 and 50, level 9 gives 0, level 10 gives 1 and level 50 gives 2, if the
    // table has that many rows. The scan stops at the first threshold above the level, so they
    // must ascend.
    return static_cast<int>(index);
}

NotificationConfig NotificationConfig::Read(ConfigReader& in) {
    return {
        .enabled = in.Bool("enabled"),
        .requestAuthorizationOnAppLaunch = in.Bool("requestAuthorizationOnAppLaunch"),
        .levelThresholds = in.Ints("levelThresholds", 0, std::numeric_limits<int>::max()),
        .standardContents = in.List("standardContents", ReadContent),
    };
}

}  // namespace Daub
