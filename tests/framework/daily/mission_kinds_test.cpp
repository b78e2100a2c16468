/*
 * Feeds game events to single missions and reads back their progress, targets and announcements.
 * Missions count by listening, so each test makes them before it sends the events. The fixture
 * writes announcements into one string, which lets a test check their order as well as their
 * number. The last test loads the whole manager to see which missions a series number leads to.
 */
#include "framework/daily/mission_kinds.h"

#include "framework/chest_room/chest_room_events.h"
#include "framework/daily/daily_events.h"
#include "framework/daily/daily_missions_manager.h"
#include "framework/progression/progression_events.h"
#include "framework/roulette/roulette_events.h"
#include "framework/skins/skin_prizes.h"
#include "framework/skins/skins_manager.h"
#include "game/game_events.h"
#include "game/missions/daily_missions.h"
#include "game/scenes/skins/skin_catalogue.h"
#include "tests/support/framework_test.h"
#include "tests/support/save_bytes.h"

namespace Daub {
namespace {

using namespace Missions;
using testing::ElementsAre;

class MissionKindsTest : public FrameworkTest {
protected:
    MissionKindsTest() {
        using namespace Events::Daily::Missions;
        auto* owner = &Load<SkinsManager>(FindSkinTemplate);
        // Adds P for progress and C for completion; when one step causes both, the C comes first.
        EventManager::AddListener<MissionProgress>(owner, [this] { announced += 'P'; });
        EventManager::AddListener<MissionComplete>(owner, [this] { announced += 'C'; });
    }

    template <class Kind>
    static std::unique_ptr<IDailyMission> Make(int difficulty, int progress = 0) {
        return IDailyMission::Create<Kind>(difficulty, progress, false);
    }
    static void Win() { EventManager::Call(Events::Progression::Win{0, false, 0}); }

    std::string announced;
};

TEST_F(MissionKindsTest, EachCountsItsOwnEvent) {
    const std::array missions{Make<WinMission>(2),        Make<CollectGemMission>(2),   Make<UnlockSkinMission>(2),
                              Make<OpenChestsMission>(2), Make<SpinRouletteMission>(4), Make<SpendGemMission>(2)};
    Win();
    EventManager::Call(Events::Progression::AddGems{70});
    // Far more than the target of 400, to show that progress stops at the target and does not
    // overflow.
    EventManager::Call(Events::Progression::SpendGems{std::numeric_limits<int>::max()});
    // Draws again on each pass, so the second draw can't return the skin just unlocked. With no
    // locked skin left, at(0) would throw.
    for (int i = 0; i < 2; ++i) GetRandomLockedSkins(1, 0).at(0).Unlock();
    for (int i = 0; i < 5; ++i) EventManager::Call<Events::ChestRoom::ConsumeKey>();
    for (int i = 0; i < 3; ++i) EventManager::Call<Events::Roulette::Spin>();

    std::vector<std::string> bars;
    for (const auto& mission : missions) bars.push_back(fmt::format("{}/{}", mission->Progress(), mission->Target()));
    EXPECT_THAT(bars, ElementsAre("1/10", "70/1000", "2/3", "5/12", "3/4", "400/400"));
}

TEST_F(MissionKindsTest, CompletionIsAnnouncedOnceAndNeverForARestoredMission) {
    const auto restored = Make<WinMission>(1, 5);
    const auto mission = Make<WinMission>(1, 3);
    for (int i = 0; i < 3; ++i) Win();
    mission->AddProgress(0);
    // The target is 5. The first win takes the mission from 3 to 4 and gives P, the second reaches
    // 5 and gives CP, and the remaining steps add one P but no second C. The restored mission
    // starts at 5 and adds nothing.
    EXPECT_EQ(announced, "PCPP");
}

TEST_F(MissionKindsTest, TheGamesKindsReportAtTheEndOfALevelOrAtTheirTarget) {
    const auto tiles = Make<DailyMissions::PaintTileMission>(2);
    const auto moves = Make<DailyMissions::MoveBallMission>(1, 197);
    for (int i = 0; i < 30; ++i) EventManager::Call<Events::Game::PaintTile>();
    // Painted tiles are held back until the level ends, so 30 of them announce nothing yet. The
    // ball's moves below reach their target in mid-level and are announced there.
    EXPECT_EQ(announced, "");
    for (int i = 0; i < 4; ++i) EventManager::Call<Events::Game::MoveBall>();
    EXPECT_EQ(announced, "CP");

    Win();
    EXPECT_EQ(tiles->Progress(), 30);
    EventManager::Call<Events::Game::PaintTile>();
    EventManager::Call<Events::Progression::Restart>();
    EventManager::Call<Events::Game::PaintTile>();
    EventManager::Call(Events::Progression::Fail{0, false});
    // The tile painted before the restart is not lost: 30 + 1 + 1 = 32.
    EXPECT_EQ(tiles->Progress(), 32);
    EXPECT_EQ(tiles->Target(), 1000);
}

TEST_F(MissionKindsTest, TheSeriesNumberDecidesTheDraw) {
    // The file stores a series number and progress, but not which missions were drawn. The same
    // number must therefore give the same missions on every load, or saved progress would land on
    // a different mission. MAX_TICKS keeps this series from expiring.
    PutSaveFile("daily-missions.bin", SaveBytes(0, MAX_TICKS, 3, true, 1, 0, false, 0, false, 0, false, 0, false, 0));
    auto& manager = Load<DailyMissionsManager>();
    const auto ofEach = [&manager](auto property) {
        // Takes a pointer to a member function, so the same loop serves texts and numbers. Index 3
        // is the special, whose target is the 3 rows.
        std::vector<std::invoke_result_t<decltype(property), IDailyMission&>> values;
        for (int i = 0; i < 4; ++i) values.push_back((manager.GetMissionByIndex(i).*property)());
        return values;
    };
    EXPECT_THAT(ofEach(&IDailyMission::GetDescription),
                ElementsAre("Spin lucky wheel", "Complete levels", "Open chests", "Complete all missions to get"));
    EXPECT_THAT(ofEach(&IDailyMission::Difficulty), ElementsAre(4, 2, 1, 3));
    EXPECT_THAT(ofEach(&IDailyMission::Target), ElementsAre(4, 10, 6, 3));
    manager.ResetMissions(false);
    EXPECT_THAT(ofEach(&IDailyMission::Difficulty), ElementsAre(1, 3, 2, 3));
    manager.ResetMissions(false);
    EXPECT_THAT(ofEach(&IDailyMission::Difficulty), ElementsAre(2, 4, 2, 4));
}

}  // namespace
}  // namespace Daub
