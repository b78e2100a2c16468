/*
 * Reads the skin packs from the configuration and checks them while reading. SkinsManager relies
 * on these checks: it takes the first skin and the last price of a pack without testing for empty
 * lists.
 */
#include "framework/skins/skins_config.h"

#include <algorithm>

#include "engine/config/config.h"

namespace Daub {

namespace {

constexpr int MAX_PRICE = 1'000'000;

// Takes the ids by value because it sorts them, and the caller's order is the shop's order. Once
// sorted, an empty id is at the front and equal ids are neighbours, so one look at each place is
// enough.
void RequireIds(const ConfigReader& in, std::string_view key, std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    in.Require(!ids.empty(), key, "must not be empty");
    in.Require(!ids.front().empty(), key, "must not hold an empty id");
    in.Require(std::adjacent_find(ids.begin(), ids.end()) == ids.end(), key, "must not hold an id twice");
}

SkinPackConfig ReadPack(ConfigReader& in) {
    SkinPackConfig pack{
        .id = in.String("id"),
        .skins = in.Strings("skins"),
        .customSkins = in.Strings("customSkins"),
        .prices = in.Ints("prices", 0, MAX_PRICE),
        .menuRotation = in.Vector("menuRotation"),
        .menuElementAnimation = in.Enum<SkinAnimation>(
            "menuElementAnimation",
            {{"NONE", SkinAnimation::NONE}, {"ROTATE", SkinAnimation::ROTATE}, {"SWAY", SkinAnimation::SWAY}}),
        .legacySaveFile = in.String("legacySaveFile"),
    };
    RequireIds(in, "skins", pack.skins);
    // The price lookup clamps to size() - 1, which would wrap around for an empty list.
    in.Require(!pack.prices.empty(), "prices", "must not be empty");
    return pack;
}

}  // namespace

SkinsConfig SkinsConfig::Read(ConfigReader& in) {
    SkinsConfig config{.skinPacks = in.List("skinPacks", ReadPack),
                       .skinsMenuAppearAnimation = in.Bool("skinsMenuAppearAnimation")};
    std::vector<std::string> ids;
    ids.reserve(config.skinPacks.size());
    for (const SkinPackConfig& pack : config.skinPacks) ids.push_back(pack.id);
    RequireIds(in, "skinPacks", std::move(ids));
    return config;
}

}  // namespace Daub
