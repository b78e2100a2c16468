/*
 * Plays levels with fake analytics, haptics and app-task services and checks what the game
 * reported to them. The fixture keeps shared pointers to the fakes that it hands over in the
 * prepare callback, so a test can read their records after playing.
 */
#include <gmock/gmock.h>

#include "game/services/analytics_extensions.h"
#include "platform/services.h"
#include "tests/support/fake_services.h"
#include "tests/support/maze_test.h"

namespace Daub {
namespace {

class GameManagerTest : public MazeTest {
protected:
    GameManagerTest() {
        options.prepare = [this] {
            ProvideService<AnalyticsClient>(analytics);
            ProvideService<HapticsClient>(haptics);
            ProvideService<AppTask>(task);
        };
    }

    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeHaptics> haptics = std::make_shared<FakeHaptics>();
    std::shared_ptr<CountingAppTask> task = std::make_shared<CountingAppTask>();
};

TEST_F(GameManagerTest, ReportsLevelsByKindAndABonusLevelsGemsAsOneAmount) {
    Load("level", 7);
    Play("solve");
    Load("bonus", 1);
    Play("solve");
    Load("challenge", 1);
    Play("solve");
    // The bonus and the challenge are each number 1 of their kind, yet both are reported as 0008:
    // the number follows the common level just won, 7. The bonus level's 22 gems must arrive as a
    // single event.
    for (const char* event : {"start Level0007", "complete Level0007", "complete Bonus0008",
                              "source Gem 22 Default Bonus", "complete Challenge0008"}) {
        EXPECT_THAT(analytics->events, testing::Contains(event).Times(1));
    }
    EXPECT_EQ(AnalyticsExtensions::GetLevelId("Level", 9999), "Level9999");
    EXPECT_EQ(AnalyticsExtensions::GetLevelId("Level", 10000), "Level_9999+");
}

TEST_F(GameManagerTest, EveryStopIsFeltOnceAndTheWinningOneDifferently) {
    // Picking up a key is felt too.
    options.settings.emplace_back("chest_room.keyProbabilities=[0,0,0,0]");
    Load("level", 1);
    // Level 1 takes four moves, so the fourth vibration belongs to the winning stop.
    Play("swipe RULD");
    ASSERT_EQ(haptics->vibrations.size(), 4U);
    EXPECT_EQ(haptics->vibrations[0], haptics->vibrations[2]);
    EXPECT_NE(haptics->vibrations[0], haptics->vibrations[3]);
}

TEST_F(GameManagerTest, TheBackKeyThatNoScreenWantsSendsTheAppToTheBack) {
    Play("enter\nkey Escape");
    EXPECT_EQ(task->movesToBack, 1);
}

}  // namespace
}  // namespace Daub
