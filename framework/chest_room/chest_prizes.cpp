/*
 * Turns the reward rows into prizes up front and then draws from them. The constructor settles
 * each row as a skin or as gems, replacing special rows that have no locked skin to offer, and
 * picks the skin at once, so that Specials and Draw name the same one. `tokens`, `weights` and
 * `chosen` run in parallel: one index stands for one row in all three.
 */
#include "framework/chest_room/chest_prizes.h"

#include <algorithm>

#include "framework/core/random/p_random.h"

namespace Daub {

namespace {

using Reward = ChestRoomConfig::Reward;
using Table = std::vector<Reward>;

bool IsSpecial(const Reward& row) {
    return row.type == ChestRoomConfig::RewardType::SPECIAL;
}

bool IsAvailable(const Reward& row, bool anySkinLocked) {
    return anySkinLocked || !IsSpecial(row);
}

// The row's own alternative, or else the table's first row that can be given.
Reward ReplaceSpecialReward(const Reward& row, const Table& table, bool anySkinLocked) {
    if (!row.specialAlternatives.empty()) {
        const ChestRoomConfig::AlternativeReward& alternative = row.specialAlternatives.front();
        return {alternative.type, alternative.name, row.coefficient, alternative.commonValue, {}};
    }
    const auto available = std::find_if(table.begin(), table.end(),
                                        [&](const Reward& other) { return IsAvailable(other, anySkinLocked); });
    return available == table.end() ? row : *available;
}

}  // namespace

std::string ChestPrizes::LockedSkins::GetRandomLockedChestSkin() const {
    return PRandom::Random(skinIds);
}

ChestPrizes::ChestPrizes(const Table& table, const std::vector<LockedSkins>& packs) : chosen(table.size(), false) {
    const bool anySkinLocked =
        std::any_of(packs.begin(), packs.end(), [](const LockedSkins& pack) { return pack.IsAnyChestSkinLocked(); });
    size_t specials = 0;
    for (Reward row : table) {
        if (!IsAvailable(row, anySkinLocked)) row = ReplaceSpecialReward(row, table, anySkinLocked);
        // With two packs, the third special row takes index 1 again. `packs` must not be empty
        // when the table has rows: `at` would throw.
        const LockedSkins& pack = packs.at(std::min(specials, packs.size() - 1));
        if (IsSpecial(row)) {
            ++specials;
            if (!pack.IsAnyChestSkinLocked()) row = ReplaceSpecialReward(row, table, anySkinLocked);
        }
        // A stand-in that is special itself has no skin to name either; the table's first gems take its place.
        if (IsSpecial(row) && !pack.IsAnyChestSkinLocked()) {
            // Without its alternatives the row is looked up in the table, where `false` rules out
            // the special rows.
            row.specialAlternatives.clear();
            row = ReplaceSpecialReward(row, table, false);
        }

        if (IsSpecial(row) && pack.IsAnyChestSkinLocked()) {
            tokens.emplace_back(SpecialReward{row.name, pack.packId, pack.GetRandomLockedChestSkin()});
        } else {
            // Also reached by a special row for which no common one was found; it then counts with
            // its own `commonValue`.
            tokens.emplace_back(CommonReward{row.name, row.commonValue});
        }
        weights.push_back(row.coefficient);
    }
}

std::vector<ChestPrizes::SpecialReward> ChestPrizes::Specials() const {
    std::vector<SpecialReward> specials;
    for (const RewardToken& token : tokens) {
        if (const auto* special = std::get_if<SpecialReward>(&token)) specials.push_back(*special);
    }
    return specials;
}

std::optional<ChestPrizes::RewardToken> ChestPrizes::Draw() {
    const int index = PRandom::Index(weights, chosen);
    if (index < 0) return std::nullopt;
    return tokens[static_cast<size_t>(index)];
}

}  // namespace Daub
