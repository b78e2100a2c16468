#include <climits>
#include <regex>
#include <set>

#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "framework/common_ui/leaderboards/leaderboards_element.h"
#include "framework/common_ui/leaderboards/leaderboards_manager.h"
#include "framework/common_ui/leaderboards/leaderboards_name_generator.h"
#include "framework/core/events/event_manager.h"
#include "tests/support/result_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;

TEST(RankLadderTest, TheStepsAverageTheScoreOfARank) {
    RankLadder ladder(700000, 174342);
    EXPECT_THAT(ladder.Increments(), ElementsAre(2, 3, 8, 1, 0, 6, 5, 4, 7));
    while (ladder.Rank() > 1) ladder.AdvanceIteration();
    EXPECT_EQ(ladder.Score(), 697356);

    EXPECT_EQ(RankLadder(25, 10).Increments().size(), 5U);
    EXPECT_EQ(RankLadder(35, 10).Increments().size(), 9U);
    const std::vector<int> sparse = RankLadder(100, 1000).Increments();
    EXPECT_EQ(sparse.size(), 100U);
    EXPECT_EQ(std::ranges::count(sparse, 1), 10);
}

TEST(RivalNameTest, NamesAreVariedWellFormedAndNeverChange) {
    const std::regex wellFormed("[-A-Za-z0-9._ ]*[A-Za-z0-9]");
    std::set<std::string> names;
    for (int seed = -10; seed < 2000; ++seed) {
        const std::string name = LeaderboardsNameGenerator::GenerateInternal(seed, 2026);
        EXPECT_TRUE(std::regex_match(name, wellFormed)) << name;
        names.insert(name);
    }
    EXPECT_GT(names.size(), 1500U);
    EXPECT_EQ(LeaderboardsNameGenerator::GenerateInternal(174337, 2026), "funny_george");
    EXPECT_EQ(LeaderboardsNameGenerator::GenerateInternal(174339, 2026), "SpiralMaria");
}

class LeaderboardsTest : public ResultTest {
protected:
    LeaderboardsTest() { options.settings = {"common_ui.showLeaderboards=true"}; }

    void AddScore(int points) {
        Play("enter");
        EventManager::Call(Events::Leaderboards::AddScore(points));
    }
    void OpenPanel() {
        Play("solve\nwait 2.6\ntap ClaimNoThanksButton");
        ExpectShownAfter(1.5, "Leaderboards/Panel");
    }
    // The visible rows from three below the player's to three above, as "rank score".
    static std::vector<std::string> Rows() {
        const SceneObject& player = ObjectView::Require("PlayerRow");
        const SceneObject& panel = *player.Parent();
        std::map<long, std::string> rows;
        for (const auto* row : panel.FindAllInChildren<LeaderboardsElementBase>()) {
            const SceneObject& object = row->Object();
            const long slot = std::lround((panel.ToLocal(object.Position()).y - player.LocalPosition().y) / 45);
            if (std::abs(slot) > 3 || object.Get<CanvasGroup>().alpha == 0) continue;
            rows[slot] += object.Child<Text>("Rank/Text").text + " " + object.Child<Text>("Score/Group/Text").text;
        }
        std::vector<std::string> texts;
        for (const auto& [slot, text] : rows) texts.push_back(text);
        return texts;
    }
};

TEST_F(LeaderboardsTest, ANewPlayerStandsStillAboveThreeRivalsUntilNext) {
    OpenPanel();
    ExpectShownAfter(2, "WinMenu/NextButton");
    Play("wait 3");
    EXPECT_THAT(Rows(), ElementsAre("#174,343 0", "#174,342 0", "#174,341 0", "#174,340 0", "#174,339 2", "#174,338 5",
                                    "#174,337 13"));
    EXPECT_FALSE(IsShown("AddedScoreGroup"));
    Play("tap WinMenu/NextButton\nuntil phase READY_TO_PLAY 1");
}

TEST_F(LeaderboardsTest, PointsCarryThePlayerPastRivalsWhoEachDropARank) {
    AddScore(10);
    AddScore(90);
    OpenPanel();
    EXPECT_EQ(Play("wait 0.8\ntext AddedScoreGroup/Score"), "90");
    EXPECT_THAT(Rows(), ElementsAre("#174,342 0", "#174,340 2", "#174,339 5", "#174,338 10", "#174,337 13",
                                    "#174,336 14", "#174,335 14"));
    Play("wait 4");
    EXPECT_THAT(Rows(), ElementsAre("#174,318 86", "#174,317 92", "#174,316 97", "#174,315 100", "#174,314 101",
                                    "#174,313 108", "#174,312 110"));
}

TEST_F(LeaderboardsTest, AHugeStoredScoreStandsAtTheTop) {
    AddScore(INT_MAX);
    AddScore(5);
    Restart();
    OpenPanel();
    Play("wait 1");
    EXPECT_THAT(Rows(), ElementsAre("#4 697,345", "#3 697,349", "#2 697,356", "#1 2,147,483,647"));
}

TEST_F(LeaderboardsTest, ANewNameIsPlainTextAndIsKept) {
    OpenPanel();
    Play("wait 1\ntap RenameButton\ntype <size=900%>");
    EXPECT_FALSE(ObjectView::Require("NameField/Text").Get<Text>().richText);
    Play("next");
    EXPECT_FALSE(InputField::IsAnyFocused());
    Restart();
    Play("enter");
    EXPECT_EQ(LeaderboardsManager::instance->GetPlayerName(), "You<size=900%>");
}

TEST_F(LeaderboardsTest, EveryListedFlagHasItsPicture) {
    Play("enter");
    LeaderboardsManager& manager = *LeaderboardsManager::instance;
    manager.ResetIteration();
    std::set<const Texture*> pictures;
    for (int rival = 0; rival < 2000; ++rival) {
        manager.Iterate();
        pictures.insert(manager.GetCurrentIterationFlag().texture.get());
    }
    EXPECT_EQ(pictures.size(), Config<LeaderboardsFlagsConfig>().flags.size());
}

}  // namespace
}  // namespace Daub
