/*
 * Plays through the skin shop as a player would: opening it from the start menu, turning its
 * pages, buying, wearing and leaving. Scripts tap on objects by their path, and results are read
 * from the screen, from the gem count and from SkinsManager. The shop itself picks which skin a
 * purchase unlocks, so tests find it by its mark as new or leave only one to buy. Many tests
 * interrupt an animation on purpose, so the waits in the scripts are part of what is tested.
 */
#include "framework/skins/skins_menu.h"

#include <gmock/gmock.h>

#include "engine/core/startup_error.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_mapping.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/utils/p_math.h"
#include "framework/skins/skin_prizes.h"
#include "framework/skins/skins_manager.h"
#include "game/scenes/kit/ui_root.h"
#include "tests/support/game_test.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

class SkinsMenuTest : public GameTest {
protected:
    SkinsMenuTest() {
        // Puts the button of the shop on the start menu from the first level on, as Open taps it
        // there.
        options.settings = {"common_ui.startMenuMinLevel=1",
                            R"(common_ui.startMenuBottomButtons=[{"type": "SKINS", "lockLevel": 1}])"};
    }

    // Sets the gems to exactly this number, so that the sums in the tests can be checked to the
    // gem.
    void GoHome(int gems) { Play("enter\nconsole setgems " + std::to_string(gems) + "\nwait 1"); }
    void Open() { Play("tap StartMenu/Skins\nwait 1"); }
    void TurnPage() { Play("tap SkinsMenu/NextButton\nwait 1"); }

    static SkinsManager& Skins() { return *SkinsManager::instance; }
    static std::vector<std::string> NewSkins(const char* pack) {
        std::vector<std::string> ids;
        for (const UnlockableSkin& skin : Skins().GetSkinPack(pack)->skins) {
            if (skin.IsNew()) ids.push_back(skin.GetId());
        }
        return ids;
    }
    // Answers the skin that came of it.
    std::string BuyAndWear(const char* pack) {
        Play("tap SkinsMenu/BuyButton\nwait 3");
        // The new skin is found by its mark, so this works only while the pack has no other new
        // skin and its default is still worn.
        const std::vector<std::string> bought = NewSkins(pack);
        EXPECT_EQ(bought.size(), 1);
        EXPECT_EQ(Skins().GetCurrentSkin(pack)->GetId(), "default");
        const std::string cell = "SkinsMenu/" + bought.at(0);
        EXPECT_TRUE(IsShown(cell + "/Notification"));
        // A tap on the cell wears the skin, which moves the check mark there and ends its being
        // new.
        Play("tap " + cell + "\nwait 1");
        EXPECT_TRUE(IsShown(cell + "/CheckMark"));
        EXPECT_FALSE(IsShown(cell + "/Notification"));
        return bought.at(0);
    }
};

TEST_F(SkinsMenuTest, ABallAndAMazeAreBoughtFromTheirPagesAndWornAfterARestart) {
    GoHome(600);
    Open();
    const std::string ball = BuyAndWear("ball");
    // Of the nine skins on the page the default and the bought one are unlocked, which leaves 7.
    EXPECT_EQ(Skins().GetLockedSkinsOnPages("ball", 0, 1).size(), 7);

    Play("tap SkinsMenu/mazeTab\nwait 1");
    TurnPage();
    EXPECT_EQ(Play("text BuyButton/Price"), "400");
    const std::string maze = BuyAndWear("maze");
    // The default is on the first page, so here only the bought skin is missing: 9 - 1 = 8.
    EXPECT_EQ(Skins().GetLockedSkinsOnPages("maze", 1, 1).size(), 8);

    // Tapping the skin that is already worn closes the shop.
    Play("tap SkinsMenu/" + maze + "\nuntil hidden SkinsMenu\nuntil shown StartMenu");
    Restart();
    Play("enter");
    EXPECT_EQ(Number("gems"), 600 - 150 - 400);
    EXPECT_EQ(Skins().GetCurrentSkin("ball")->GetId(), ball);
    EXPECT_EQ(Skins().GetCurrentSkin("maze")->GetId(), maze);
    // The two defaults and the two bought skins.
    EXPECT_EQ(Skins().GetUnlockedSkinCount(), 4);
}

// The prices are set for a player who never watches a video: about eight levels of gems buy a first skin.
TEST_F(SkinsMenuTest, WithoutVideosTheFirstSkinIsBoughtAfterAboutEightLevels) {
    options.settings.emplace_back("app.ads=false");
    Play("enter");
    const int price = Skins().GetSkinPrice("ball", 0);
    int levels = 0;
    // The limit of 20 ends the loop even if the gems never reach the price, and the check below
    // then fails.
    while (Number("gems") < price && levels < 20) {
        Play("solve\nnext");
        ++levels;
    }
    EXPECT_THAT(levels, testing::AllOf(testing::Ge(7), testing::Le(9)));
    Play("wait 1");
    Open();
    Play("tap SkinsMenu/BuyButton\nwait 3");
    EXPECT_EQ(NewSkins("ball").size(), 1);
    EXPECT_LT(Number("gems"), price);
}

// The cells stand 8 apart, and a badge that reached over its cell's edge would touch the next one, or its badge.
TEST_F(SkinsMenuTest, TheBadgesOfABoughtSkinAndOfTheWornOneAboveItKeepToTheirOwnCells) {
    const std::vector<std::string> page{"default",  "beach-ball", "football", "watermelon", "eight-ball",
                                        "ladybird", "basketball", "smiley",   "dice"};
    GoHome(150);
    // Leaves the dice, below the ladybird, as the only skin to buy.
    for (const std::string& skin : page) {
        // An unlock by console does not mark a skin as new, so the dice will be the only one with
        // that badge.
        if (skin != "dice") Play("console unlock ball " + skin);
    }
    Open();
    // The 150 gems pay for exactly one skin. The worn ladybird shows its check mark directly above
    // the new badge of the dice, the tightest case for the two.
    Play("tap SkinsMenu/ladybird\nwait 1\ntap SkinsMenu/BuyButton\nwait 3");
    ASSERT_TRUE(IsShown("SkinsMenu/ladybird/CheckMark"));
    ASSERT_TRUE(IsShown("SkinsMenu/dice/Notification"));

    std::vector<std::pair<std::string, Rect>> badges;
    for (const std::string& skin : page) {
        for (const char* badge : {"CheckMark", "Notification"}) {
            const std::string path = "SkinsMenu/" + skin + "/" + badge;
            if (IsShown(path)) badges.emplace_back(path, ObjectView::ScreenRect(ObjectView::Require(path)));
        }
    }
    for (const auto& [path, rect] : badges) {
        for (const std::string& skin : page) {
            const Rect cell = ObjectView::ScreenRect(ObjectView::Require("SkinsMenu/" + skin));
            if (path.starts_with("SkinsMenu/" + skin + "/")) {
                // A badge lies wholly in its cell exactly when the part they share is as large as
                // the badge itself. The 0.1 leaves room for rounding.
                const Rect within = Intersection(rect, cell);
                EXPECT_NEAR(within.size.x * within.size.y, rect.size.x * rect.size.y, 0.1)
                    << path << " leaves its cell";
            } else {
                EXPECT_FALSE(Overlap(rect, cell)) << path << " over the cell of " << skin;
            }
        }
        for (const auto& [otherPath, other] : badges) {
            if (otherPath != path) EXPECT_FALSE(Overlap(rect, other)) << path << " on " << otherPath;
        }
    }
}

TEST_F(SkinsMenuTest, OnlyAFinishedVideoPaysAndTheButtonAndBadgesFollowTheGems) {
    // One gem less than the first skin costs.
    GoHome(149);
    EXPECT_FALSE(IsShown("StartMenu/Skins/Badge"));
    Open();
    // Neither tap may have an effect: there are too few gems to buy, and a locked skin cannot be
    // worn. The 2 unlocked skins are the defaults of the two packs.
    Play("tap SkinsMenu/BuyButton\ntap SkinsMenu/football\nwait 7");
    EXPECT_EQ(Skins().GetUnlockedSkinCount(), 2);
    EXPECT_EQ(Skins().GetCurrentSkin("ball")->GetId(), "default");
    EXPECT_FALSE(IsShown("ballTab/Badge"));

    // The wait after the message is closed gives a late reward time to show up, and the gems must
    // still be 149.
    Play("tap SkinsMenu/AdButton\nad abort\nwait 1\ntap MessageBox/CloseButton\nwait 7");
    EXPECT_EQ(Number("gems"), 149);
    Play("tap SkinsMenu/AdButton\nad finish\nwait 1");
    // A finished video pays 100 gems: 149 + 100 = 249, and the purchase below leaves 249 - 150 =
    // 99.
    EXPECT_EQ(Number("gems"), 249);
    EXPECT_TRUE(IsShown("ballTab/Badge"));
    Play("tap SkinsMenu/BuyButton\nwait 3");
    EXPECT_EQ(Number("gems"), 99);

    // Gems that were earned while the shop was closed.
    Play("key Escape\nwait 1\nconsole setgems 150");
    EXPECT_TRUE(IsShown("StartMenu/Skins/Badge"));
    Open();
    // One skin was bought above but not yet worn, and 150 gems pay for one more.
    EXPECT_EQ(Play("text ballTab/Badge"), "2");
    EXPECT_FALSE(IsShown("mazeTab/Badge"));
    // Without a wait, as the price is taken at the tap and not when the animation ends.
    Play("tap SkinsMenu/BuyButton");
    EXPECT_EQ(Number("gems"), 0);
}

TEST_F(SkinsMenuTest, APaidPurchaseUnlocksOneSkinAndEndsHoweverItIsInterrupted) {
    // Each of these runs half a second into a purchase that is already paid: leaving by the worn
    // skin, restarting the scene, restarting the game, and going to the background.
    const std::vector<std::function<void()>> interruptions{
        [this] { Play("tap SkinsMenu/default"); },
        [] { SceneTransitionManager::instance->RestartGameScene(); },
        [this] { Restart(); },
        [this] {
            Play("background 60");
            // This is the fourth round, hence four new skins. The skin has to be there while the
            // game is still away, before the script waits for the animation.
            EXPECT_EQ(NewSkins("ball").size(), 4) << "the game might not have come back";
            Play("wait 3\ntap SkinsMenu/BackButton");
        },
    };
    GoHome(1000);
    int bought = 0;
    for (const auto& interrupt : interruptions) {
        // Also counts the rounds, on which the sums below rely.
        SCOPED_TRACE(++bought);
        Open();
        // Escape, the back button and a tap on the preview must not close the shop while the
        // purchase runs.
        Play("tap SkinsMenu/BuyButton\nkey Escape\ntap SkinsMenu/BackButton\ntap SkinsMenu/PreviewArea\nwait 0.5");
        EXPECT_EQ(State("screens"), "SkinsMenu");
        interrupt();
        Play("enter\nwait 3");
        EXPECT_EQ(NewSkins("ball").size(), bought);
        // Each round costs 150 once, so the gems go 850, 700, 550, 400.
        EXPECT_EQ(Number("gems"), 1000 - 150 * bought);
    }
}

TEST_F(SkinsMenuTest, NothingIsChargedOrOfferedOnAPageWithNothingToSell) {
    GoHome(1000);
    Open();
    // The pack is unlocked while its page is open, so the tap falls on a page that has just run
    // out of skins to sell.
    Play("console unlockpack ball\ntap SkinsMenu/BuyButton\nwait 1");
    EXPECT_EQ(Number("gems"), 1000);
    EXPECT_FALSE(IsShown("SkinsMenu/BuyButton"));

    // The buttons shrink for a purchase, and must be back although it ends on the chest page.
    Play("console setkeys 2\ntap SkinsMenu/mazeTab\nwait 1\ntap SkinsMenu/BuyButton");
    // Turns two pages while the purchase is still running, first by a swipe to the left and then
    // by the button, which leads to the chest page.
    Play("drag 0.8 0.65 0.2 0.65 0.2\nwait 0.3\ntap SkinsMenu/NextButton\nwait 3");
    for (const char* hidden : {"BuyButton", "AdButton", "NextButton"}) {
        EXPECT_FALSE(IsShown(std::string("SkinsMenu/") + hidden)) << hidden;
    }
    std::vector<bool> keys;
    for (const auto& slot : ObjectView::Require("ChestGroup/Keys").Children()) {
        keys.push_back(slot->Child("Active").IsActiveInHierarchy());
    }
    // Two keys were set, so the first two of the three slots are filled.
    EXPECT_THAT(keys, testing::ElementsAre(true, true, false));
    Play("tap SkinsMenu/PreviousButton\nwait 1");
    EXPECT_TRUE(IsShown("SkinsMenu/BuyButton"));
    EXPECT_TRUE(IsShown("SkinsMenu/AdButton"));
}

TEST_F(SkinsMenuTest, TheKeysPopInWhenTheChestPageIsReachedAndAreWholeWhenTheShopReopensThere) {
    // Reads the opacity and scale of each key slot, the two values that the entrance animates.
    const auto keys = [] {
        std::vector<std::pair<float, Vec3>> alphaAndScale;
        for (const auto& slot : ObjectView::Require("ChestGroup/Keys").Children()) {
            alphaAndScale.emplace_back(slot->Get<CanvasGroup>().alpha, slot->LocalScale());
        }
        return alphaAndScale;
    };
    const std::vector<std::pair<float, Vec3>> whole(3, {1, Vec3(1)});
    GoHome(0);
    Open();
    TurnPage();
    Play("tap SkinsMenu/NextButton");
    // Stops as soon as the chest page is there, when the last key is still fully transparent. A
    // fixed wait could miss that moment.
    Game().Until([this] { return IsShown("SkinsMenu/ChestGroup"); }, "the chest page", 1);
    EXPECT_EQ(keys().back().first, 0);

    // Left while the keys pop in.
    Play("key Escape\nwait 1\ntap StartMenu/Skins");
    // No wait after the tap: the shop reopens on the chest page, and its keys must be whole at
    // once, with no second entrance.
    EXPECT_TRUE(ObjectView::Require("ChestGroup").IsActiveInHierarchy());
    EXPECT_EQ(keys(), whole);
    EXPECT_EQ(ObjectView::Require("ChestGroup/Text").LocalScale(), Vec3(1));
    // A second later nothing left over from the interrupted entrance may have changed them.
    Play("wait 1");
    EXPECT_EQ(keys(), whole);
}

TEST_F(SkinsMenuTest, ALonePackHasNoTabsAndShowsOnlyItsFullPages) {
    options.settings.emplace_back("app.ads=false");
    // Ten skins make one page of nine and one left over. As that second page would not be full it
    // is not shown, and so there is no button to turn to it.
    options.settings.emplace_back(R"(skins.skinPacks=[{"id": "ball", "prices": [10], "customSkins": ["limited-moves"],
        "skins": ["default", "bee", "frog", "dice", "bomb", "globe", "panda", "robot", "jewel", "disco"],
        "menuRotation": [0, 0, 0], "menuElementAnimation": "ROTATE", "legacySaveFile": ""}])");
    GoHome(1000);
    Open();
    for (const char* hidden : {"Tabs", "NextButton", "AdButton"}) {
        EXPECT_FALSE(IsShown(std::string("SkinsMenu/") + hidden)) << hidden;
    }
    // One purchase for each skin on the page except the default: 9 - 1 = 8. Only disco, the tenth,
    // stays locked, and gems remain for it.
    for (int i = 0; i < 8; ++i) Play("tap SkinsMenu/BuyButton\nwait 2.6");
    EXPECT_FALSE(IsShown("SkinsMenu/BuyButton"));
    EXPECT_EQ(Skins().GetLockedSkinCount(), 1);
    EXPECT_TRUE(Skins().FindSkin("ball", "disco")->IsLocked());
}

TEST_F(SkinsMenuTest, PacksWithoutABallStopTheStart) {
    options.settings = {R"(skins.skinPacks=[{"id": "maze", "prices": [10], "customSkins": [], "skins": ["default"],
        "menuRotation": [0, 0, 0], "menuElementAnimation": "NONE", "legacySaveFile": ""}])"};
    // The settings are read when the game first starts, so the error comes out of this call.
    EXPECT_THROW(Game(), StartupError);
}

TEST_F(SkinsMenuTest, PrizesKeepTheirOrderAndTheirModelsFitWhereverTheyAreMade) {
    Play("enter");
    const std::vector<SkinPrize> prizes = GetRandomLockedSkins(3, 1);
    prizes.at(0).Unlock();
    // With the first prize unlocked, the rest move up by one: the second of the new list is the
    // third of the old.
    EXPECT_EQ(GetRandomLockedSkins(2, 1).at(1).skin, prizes.at(2).skin);
    // Asking for more than there are gives each locked skin and nothing beyond.
    EXPECT_EQ(std::ssize(GetRandomLockedSkins(1000, 2)), Skins().GetLockedSkinCount());

    // The slot has a scale of 0 while the models are made, as if it were about to pop in, so the
    // fit must not depend on its scale at that moment.
    SceneObject& slot = Node("Slot").Size({80, 100}).Scale(0).Spawn(&ObjectView::Require("UI/Canvas"));
    ShowSkinModel(prizes.at(1), slot, slot);
    // The second model must replace the first, which the single child below confirms.
    ShowSkinModel({"ball", Skins().FindSkin("ball", "robot")}, slot, slot);
    slot.SetLocalScale(CANVAS_UNITS_PER_WORLD_UNIT);
    const Bounds box = PMath::GetBounds(slot);
    EXPECT_EQ(slot.ChildCount(), 1);
    // The largest side of the model fills the shorter side of the slot, 80 of 80 by 100.
    EXPECT_NEAR(std::max({box.Size().x, box.Size().y, box.Size().z}), 80, 0.01);
    EXPECT_NEAR(glm::distance(box.Center(), slot.Position()), 0, 0.01);
}

}  // namespace
}  // namespace Daub
