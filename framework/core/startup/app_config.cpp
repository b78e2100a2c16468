/*
 * Builds an AppConfig from its stored form, fetching the fields by key from a ConfigReader. Read
 * fills the whole struct in one expression and leaves the store, the easing curve and the joystick
 * to helpers.
 */
#include "framework/core/startup/app_config.h"

namespace Daub {
namespace {

App::Store ReadStore(ConfigReader& in) {
    using enum App::Store;
    // The strings are the spellings used in the configuration; a new store needs an entry here as
    // well as in the enum.
    return in.Enum<App::Store>("targetStore", {{"UNDEFINED", UNDEFINED},
                                               {"APP_STORE", APP_STORE},
                                               {"GOOGLE_PLAY", GOOGLE_PLAY},
                                               {"CAFE_BAZAAR", CAFE_BAZAAR},
                                               {"MYKET", MYKET}});
}

Curve ReadEase(ConfigReader& in, std::string_view key) {
    // Lies below 0, the lowest time a key may have, so that a first key at 0 passes the check.
    float previousTime = -1;
    return Curve(in.List(key, [&previousTime](ConfigReader& point) {
        const float time = point.Float("time", 0, 1);
        // Compares with the previous time and remembers the new one in a single step. Times must
        // strictly rise: 0, 0.5, 1 is accepted, but in 0, 0.5, 0.5 the third key breaks the rule.
        point.Require(time > std::exchange(previousTime, time), "time", "must be later than the one before");
        return Curve::Key{time, point.Float("value", -10, 10), point.Float("slope", -100, 100)};
    }));
}

JoystickConfig ReadJoystick(ConfigReader& in) {
    return {.enabled = in.Bool("enabled"),
            .dynamic = in.Bool("dynamic"),
            .radius = in.Float("radius", 1, 1280),
            .deadZone = in.Float("deadZone", 0, 1),
            .show = in.Bool("show"),
            .alpha = in.Float("alpha", 0, 1)};
}

}  // namespace

AppConfig AppConfig::Read(ConfigReader& in) {
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field goes to the same place in both.
    return {.targetStore = ReadStore(in),
            .iOSAppId = in.String("iOSAppId"),
            .ads = in.Bool("ads"),
            .bannerAds = in.Bool("bannerAds"),
            .crossPromotion = in.Bool("crossPromotion"),
            .crossPromotionLevelIncrement = in.Int("crossPromotionLevelIncrement", 0, 1000),
            .requireInternetConnection = in.Bool("requireInternetConnection"),
            .transitionColor = in.Colour("transitionColor"),
            .signatureColor = in.Colour("signatureColor"),
            .elasticEase = ReadEase(in, "elasticEase"),
            .instagramId = in.String("instagramId"),
            .additionalWarmupSets =
                in.List("additionalWarmupSets", [](ConfigReader& set) { return set.Strings(ConfigReader::ENTRY); }),
            .disableDomainReloading = in.Bool("disableDomainReloading"),
            .recordMode = in.Bool("recordMode"),
            .joystickConfig = in.Object("joystickConfig", ReadJoystick),
            .debugDraw = in.Bool("debugDraw"),
            .cursor = in.Bool("cursor"),
            .inputReplay = in.Bool("inputReplay"),
            .frameMeter = in.Bool("frameMeter"),
            .developmentBuild = in.Bool("developmentBuild")};
}

}  // namespace Daub
