// The skins that the daily missions and the daily reward offer.
#pragma once

#include <string>
#include <vector>

#include "framework/skins/skin_prizes.h"

namespace Daub {

class ConfigReader;

// A skin as a configuration names it.
struct SkinReward {
    std::string packId;
    std::string skinId;

    static SkinReward Read(ConfigReader& in);
};

// Up to `count` locked skins in an order that is the same every day. The first of `prioritized` that exists and is
// still locked takes the first place.
std::vector<SkinPrize> ChooseDailySkinPrizes(int count, const std::vector<SkinReward>& prioritized);

}  // namespace Daub
