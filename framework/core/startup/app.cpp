/*
 * Answers questions about the application's configuration, most of them by handing on one field of
 * AppConfig. Callers need not know the struct or how it is obtained. Nothing is cached here: the
 * functions that use the configuration ask Config<AppConfig>() at every call.
 */
#include "framework/core/startup/app.h"

#include "framework/core/startup/app_config.h"

namespace Daub::App {

std::string GetDefaultLanguage() {
    return std::string(DEFAULT_LANGUAGE);
}

Store GetTargetStore() {
    return Config<AppConfig>().targetStore;
}

bool AreAdsEnabled() {
    return Config<AppConfig>().ads;
}

// Both flags must be set: with `ads` off, `bannerAds` has no effect.
bool AreBannerAdsEnabled() {
    return AreAdsEnabled() && Config<AppConfig>().bannerAds;
}

bool IsCrossPromotionEnabled() {
    return Config<AppConfig>().crossPromotion;
}

int GetCrossPromotionLevelIncrement() {
    return Config<AppConfig>().crossPromotionLevelIncrement;
}

const std::string& GetIOSAppId() {
    return Config<AppConfig>().iOSAppId;
}

// Without a target store the connection is not required, even if the configuration asks for it.
bool RequireInternetConnection() {
    return GetTargetStore() != Store::UNDEFINED && Config<AppConfig>().requireInternetConnection;
}

Color GetTransitionColor() {
    return Config<AppConfig>().transitionColor;
}

Color GetSignatureColor() {
    return Config<AppConfig>().signatureColor;
}

const Curve& GetUiElasticEase() {
    return Config<AppConfig>().elasticEase;
}

const std::string& GetInstagramId() {
    return Config<AppConfig>().instagramId;
}

const std::vector<std::vector<std::string>>& GetAdditionalWarmupSets() {
    return Config<AppConfig>().additionalWarmupSets;
}

const JoystickConfig& GetJoystickConfig() {
    return Config<AppConfig>().joystickConfig;
}

// The `recordMode` field of AppConfig has no influence here.
bool IsRecordMode() {
    return false;
}

bool IsDebugDrawEnabled() {
    return Config<AppConfig>().debugDraw;
}

bool IsInputReplayEnabled() {
    return Config<AppConfig>().inputReplay;
}

bool IsFrameMeterEnabled() {
    return Config<AppConfig>().frameMeter;
}

bool IsCursorEnabled() {
    return Config<AppConfig>().cursor;
}

bool IsDevelopmentBuild() {
    return Config<AppConfig>().developmentBuild;
}

}  // namespace Daub::App
