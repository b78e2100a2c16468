// The application's configuration as it is stored. The rest of the program reads it through App.
#pragma once

#include "engine/config/config.h"
#include "framework/core/startup/app.h"

namespace Daub {

struct AppConfig {
    static constexpr std::string_view FILE = "app";

    App::Store targetStore = App::Store::UNDEFINED;
    std::string iOSAppId;
    bool ads = true;
    bool bannerAds = true;
    bool crossPromotion = true;
    // On Google Play the card takes the banner's turn once in this many levels; at 0 it never does.
    int crossPromotionLevelIncrement = 2;
    bool requireInternetConnection = false;
    Color transitionColor = Colors::CLEAR;
    Color signatureColor{0.08F, 0.4F, 1, 1};
    Curve elasticEase;
    std::string instagramId;
    // Each is a list of shader names.
    std::vector<std::vector<std::string>> additionalWarmupSets;
    // These two are stored, but the running game does not consult them.
    bool disableDomainReloading = true;
    bool recordMode = false;
    JoystickConfig joystickConfig;
    bool debugDraw = true;
    bool cursor = false;
    bool inputReplay = false;
    bool frameMeter = false;
    bool developmentBuild = false;

    static AppConfig Read(ConfigReader& in);
};

}  // namespace Daub
