/*
 * Offers locked skins drawn with a fixed seed, then puts the first configured skin that can still
 * be unlocked in front of them.
 */
#include "framework/daily/skin_reward.h"

#include "framework/skins/skins_manager.h"

namespace Daub {
namespace {

constexpr int SKIN_ORDER_SEED = 1;

}  // namespace

SkinReward SkinReward::Read(ConfigReader& in) {
    return {in.String("packId"), in.String("skinId")};
}

std::vector<SkinPrize> ChooseDailySkinPrizes(int count, const std::vector<SkinReward>& prioritized) {
    std::vector<SkinPrize> prizes = GetRandomLockedSkins(count, SKIN_ORDER_SEED);
    for (const SkinReward& wanted : prioritized) {
        const UnlockableSkin* skin = SkinsManager::instance->FindSkin(wanted.packId, wanted.skinId);
        if (!skin || !skin->IsLocked()) continue;
        // An empty draw has no front to overwrite, so a place is made first.
        if (prizes.empty()) prizes.emplace_back();
        prizes.front() = {wanted.packId, skin};
        break;
    }
    return prizes;
}

}  // namespace Daub
