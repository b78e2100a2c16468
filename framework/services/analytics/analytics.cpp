/*
 * Turns calls from the game's features, and the start, fail and win events of a level, into events
 * for the platform's AnalyticsClient. Custom events and screen times go out as design events with
 * colon-joined names, gem changes as resource events, errors as error events. Only the progression
 * reports need the component itself, since they share the level id remembered between a start and
 * its outcome.
 */
#include "framework/services/analytics/analytics.h"

#include <array>

#include <fmt/core.h>

#include "framework/core/events/event_manager.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/services/analytics/analytics_extensions_base.h"
#include "platform/services.h"

namespace Daub {
namespace {

// In the order of GemSource.
constexpr std::array GEM_SOURCE_IDS{"LevelReward", "ChallengeReward", "Bonus",  "BonusAd",
                                    "Ad",          "Chest",           "Social", "Roulette"};

AnalyticsClient& Client() {
    return Service<AnalyticsClient>();
}

void SendGems(AnalyticsClient::Flow flow, int amount, std::string_view itemId) {
    Client().SendResourceEvent(flow, "Gem", static_cast<float>(amount), "Default", itemId);
}

}  // namespace

void Analytics::Start() {
    // A development build neither initializes the client nor listens for progression.
    if (App::IsDevelopmentBuild()) return;
    ResourceManager::AddToLoadingQueue([] { Client().Initialize(); }, "Analytics", {}, true);

    using enum AnalyticsClient::Progression;
    EventManager::AddListener<Events::Progression::Start>(this, [this] { OnProgressionEvent(START); });
    EventManager::AddListener<Events::Progression::Fail>(this, [this] { OnProgressionEvent(FAIL); });
    EventManager::AddListener<Events::Progression::Win>(this, [this] { OnProgressionEvent(COMPLETE); });
}

void Analytics::OnProgressionEvent(AnalyticsClient::Progression status) {
    // A start rereads the id, while a fail or win reuses the one its start stored. An outcome with
    // no start before it finds the id empty and asks for it then.
    if (status == AnalyticsClient::Progression::START || currentLevelId.empty()) {
        currentLevelId = AnalyticsExtensionsBase::instance->GetCurrentLevelId();
    }
    Client().SendProgressionEvent(status, currentLevelId);
}

void Analytics::SendCustomEvent(Part dimension1, int value) {
    Client().SendDesignEvent(dimension1, static_cast<float>(value));
}

void Analytics::SendCustomEvent(Part dimension1, Part dimension2, int value) {
    SendCustomEvent(fmt::format("{}:{}", dimension1, dimension2), value);
}

// Each overload joins its first two parts and passes on one part fewer, so "GUI", "Button", "Play"
// becomes "GUI:Button", "Play" and then "GUI:Button:Play". The temporary string outlives the
// nested call, which keeps the view on it valid.
void Analytics::SendCustomEvent(Part dimension1, Part dimension2, Part dimension3, int value) {
    SendCustomEvent(fmt::format("{}:{}", dimension1, dimension2), dimension3, value);
}

void Analytics::SendCustomEvent(Part dimension1, Part dimension2, Part dimension3, Part dimension4, int value) {
    SendCustomEvent(fmt::format("{}:{}", dimension1, dimension2), dimension3, dimension4, value);
}

void Analytics::AddScreenTime(Part name, float time) {
    Client().SendDesignEvent(fmt::format("GUI:ScreenTime:{}", name), time);
}

void Analytics::OnEarnGems(int amount, GemSource source) {
    // LEVEL_REWARD is 1 and maps to 0, ROULETTE is 8 and maps to 7. A value of 0 would wrap to a
    // huge unsigned number, so the single size test below rejects sources on either side of the
    // range.
    const size_t index = static_cast<size_t>(source) - static_cast<size_t>(GemSource::LEVEL_REWARD);
    if (index < GEM_SOURCE_IDS.size()) SendGems(AnalyticsClient::Flow::SOURCE, amount, GEM_SOURCE_IDS[index]);
}

void Analytics::OnSpendGems(int amount, GemSink sink) {
    if (sink == GemSink::SKIN) SendGems(AnalyticsClient::Flow::SINK, amount, "Skin");
}

void Analytics::OnError(std::string_view message) {
    Client().SendErrorEvent(AnalyticsClient::Severity::ERROR, message);
}

}  // namespace Daub
