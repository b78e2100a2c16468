// The one place through which the game reports to the analytics service. Features call the static functions; the
// component starts the client and reports each level's start and outcome.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/analytics.h"

namespace Daub {

class Analytics final : public Component {
public:
    using Part = std::string_view;

    enum class GemSource { LEVEL_REWARD = 1, CHALLENGE_REWARD, BONUS, BONUS_AD, AD, CHEST, SOCIAL, ROULETTE };
    enum class GemSink { SKIN };

    // A design event, named by its parts joined with colons.
    static void SendCustomEvent(Part dimension1, int value);
    static void SendCustomEvent(Part dimension1, Part dimension2, int value);
    static void SendCustomEvent(Part dimension1, Part dimension2, Part dimension3, int value);
    static void SendCustomEvent(Part dimension1, Part dimension2, Part dimension3, Part dimension4, int value);

    static void OnShare() { SendCustomEvent("Social", "Share", 1); }
    static void OnInstagram() { SendCustomEvent("Social", "Instagram", 1); }

    static void OnPreferenceChange(Part preference, Part value) {
        SendCustomEvent("Preferences", preference, value, 1);
    }
    // Constrained, or a string literal would choose this form.
    static void OnPreferenceChange(Part preference, std::same_as<bool> auto state) {
        OnPreferenceChange(preference, state ? "On" : "Off");
    }

    static void OnRewardedAdRequest(Part zoneName) { OnRewardedAd(zoneName, "Request"); }
    static void OnRewardedAdLoad(Part zoneName) { OnRewardedAd(zoneName, "Load"); }
    static void OnRewardedAdStart(Part zoneName) { OnRewardedAd(zoneName, "Start"); }
    static void OnRewardedAdFinish(Part zoneName) { OnRewardedAd(zoneName, "Finish"); }
    static void OnInterstitialAdRequest() { OnInterstitialAd("Request"); }
    static void OnInterstitialAdLoad() { OnInterstitialAd("Load"); }
    static void OnInterstitialAdStart() { OnInterstitialAd("Start"); }

    static void OnButtonPressed(Part name) { SendCustomEvent("GUI", "Button", name, 1); }
    static void AddScreenTime(Part name, float time);

    static void OnEarnGems(int amount, GemSource source);
    static void OnSpendGems(int amount, GemSink sink);
    static void OnError(std::string_view message);

private:
    void Start() override;
    void OnProgressionEvent(AnalyticsClient::Progression status);

    static void OnRewardedAd(Part zoneName, Part step) {
        SendCustomEvent("Monetization", "RewardedAd", zoneName, step, 1);
    }
    static void OnInterstitialAd(Part step) { SendCustomEvent("Monetization", "InterstitialAd", step, 1); }

    // Taken at the level's start, because the level numbers have moved on by the time its win is reported.
    std::string currentLevelId;
};

}  // namespace Daub
