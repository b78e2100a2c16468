// The prizes of one visit to the chest room: a token for every row of the reward table, each drawn at most once.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/chest_room/chest_room_config.h"

namespace Daub {

class ChestPrizes {
public:
    struct SpecialReward {
        std::string categoryName;
        std::string skinType;
        std::string skinId;
    };
    struct CommonReward {
        std::string categoryName;
        // In gems.
        int value = 0;
    };
    using RewardToken = std::variant<CommonReward, SpecialReward>;

    // The skins of one pack that the chests can still give.
    struct LockedSkins {
        std::string packId;
        std::vector<std::string> skinIds;

        bool IsAnyChestSkinLocked() const { return !skinIds.empty(); }
        // There must be one.
        std::string GetRandomLockedChestSkin() const;
    };

    ChestPrizes() = default;
    // The first special row offers a skin of the first pack, the second of the second, and so on up to the last pack.
    ChestPrizes(const std::vector<ChestRoomConfig::Reward>& table, const std::vector<LockedSkins>& packs);

    // In the table's order.
    std::vector<SpecialReward> Specials() const;
    // By weight; nothing once every token is gone.
    std::optional<RewardToken> Draw();

private:
    std::vector<RewardToken> tokens;
    std::vector<float> weights;
    std::vector<bool> chosen;
};

}  // namespace Daub
