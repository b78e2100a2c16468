/*
 * Checks the lines that Analytics sends to its client and the moment at which remote values are
 * announced. The fixture's fake client keeps each report as text, so whole lists can be compared.
 * One test raises progression events for a loaded Analytics, one calls its static methods
 * directly, and one runs the loading queue.
 */
#include "framework/services/analytics/analytics.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/services/analytics/analytics_extensions_base.h"
#include "framework/services/analytics/remote_config_manager.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;

// Supplies the level id; the test changes `id` between events to see at which moment it was read.
struct LevelIds final : AnalyticsExtensionsBase {
    std::string GetCurrentLevelId() override { return id; }
    std::string id = "One";
};

using AnalyticsTest = FrameworkTest;

TEST_F(AnalyticsTest, ALevelsOutcomeCarriesTheIdOfItsStart) {
    auto& ids = Spawn<LevelIds>();
    Load<Analytics>();
    EXPECT_TRUE(analytics->initialized);

    // With no start before it, the failure takes the id of the moment, "One". The win reports
    // "Two" although the id is "Three" by then, because it belongs to the start before it.
    EventManager::Call(Events::Progression::Fail(0, true));
    ids.id = "Two";
    EventManager::Call<Events::Progression::Start>();
    ids.id = "Three";
    EventManager::Call(Events::Progression::Win(1, false, 0));
    EXPECT_THAT(analytics->events, ElementsAre("fail One", "start Two", "complete Two"));
}

TEST_F(AnalyticsTest, EventsAreNamedAndUnknownGemSourcesDropped) {
    Analytics::OnRewardedAdFinish("skipLevel");
    Analytics::OnPreferenceChange("Language", "Dutch");
    // Of the four values, 1 and 8 arrive as LevelReward and Roulette, while 0 and 9 leave no line.
    for (const int source : {0, 1, 8, 9}) Analytics::OnEarnGems(5, static_cast<Analytics::GemSource>(source));
    Analytics::OnSpendGems(7, Analytics::GemSink::SKIN);
    EXPECT_THAT(analytics->events, ElementsAre("Monetization:RewardedAd:skipLevel:Finish 1",
                                               "Preferences:Language:Dutch 1", "source Gem 5 Default LevelReward",
                                               "source Gem 5 Default Roulette", "sink Gem 7 Default Skin"));
}

TEST_F(AnalyticsTest, RemoteValuesAreAnnouncedOnceAfterLoading) {
    int announcements = 0;
    EventManager::AddListener<Events::Analytics::RemoteConfigReceived>(&Spawn<RemoteConfigManager>(), [&] {
        EXPECT_TRUE(ResourceManager::IsLoadingDone());
        ++announcements;
    });
    // Queued twice on purpose: listeners must still hear a single announcement, and only when
    // loading is done.
    for (int i = 0; i < 2; ++i) ResourceManager::AddToLoadingQueue(analytics->announceRemoteValues, "Arrival");
    RunLoadingQueue();
    Step(2);
    EXPECT_EQ(announcements, 1);
}

}  // namespace

}  // namespace Daub
