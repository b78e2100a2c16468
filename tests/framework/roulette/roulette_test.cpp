/*
 * Plays the roulette with scripted taps, waits and ads, and checks its prizes, its waiting periods
 * and its recovery after a cut, a kill or a damaged file. SetSectors fixes the prizes, Open shows
 * the screen, and SectorUnderPointer reads the result off the drawn wheel, so that picture, payout
 * and saved state can be held against each other. Tests that plant a save file first take its path
 * from the running game, then quit, write and start again.
 */
#include "framework/roulette/roulette.h"

#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "engine/files/disk.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/local_saves.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/skins/skin_prizes.h"
#include "framework/skins/skins_manager.h"
#include "tests/support/hud_test.h"
#include "tests/support/save_bytes.h"

namespace Daub {
namespace {

const Ticks NOON = *WallClock::Parse("2026-03-04T12:00:00");
// The payout comes about 5 seconds into a spin, so 6.5 seconds see it through and the next spin
// can follow directly.
constexpr const char* WATCH_AND_SPIN = "tap RouletteMenu/ExtraSpinButton\nad finish\nwait 6.5";

class RouletteTest : public HudTest {
protected:
    // One letter a sector: G gives 10 gems times its number from 1 and S a skin; in lower case it is never drawn.
    void SetSectors(std::string_view kinds, int adSpins) {
        std::string list;
        for (int count = 10; const char kind : kinds) {
            list += fmt::format(R"({}{{"type": "{}", "chance": {}, "count": {}}})", list.empty() ? "" : ",",
                                std::toupper(kind) == 'S' ? "SKIN" : "GEM", std::isupper(kind) ? 1 : 0, count);
            // The count grows for sectors that are never drawn too: in "gggGgggg" the only
            // possible prize is the fourth, worth 40 gems.
            count += 10;
        }
        // Replaces the whole list of settings. A game that is already running needs a Restart to
        // take them up.
        options.settings = {"roulette.prizes=[" + list + "]", fmt::format("roulette.maxAdSpins={}", adSpins)};
    }
    void Open() {
        Play("enter");
        UiManagerBase::main->Invoke("ShowRouletteMenu");
        Play("wait 1");
    }
    void Reopen() {
        Play("tap RouletteMenu/BackButton\nwait 1");
        Open();
    }
    // The file is written only after Quit, so that nothing the closing game saves can replace it.
    void RestartWith(const Bytes& file) {
        Play("enter");
        const std::string path = LocalSaves::Path(Roulette::SAVE_FILE_NAME);
        Quit();
        Disk().WriteAtomically(path, file);
        Play("enter");
    }

    static SceneObject& Wheel() { return ObjectView::Require("RouletteMenu/Parts"); }
    // Adding 360 before the remainder brings a negative angle into range: -112.5 becomes 247.5.
    static float Angle() { return std::fmod(Wheel().LocalEulerAngles().z + 360, 360.0F); }
    // The sector whose prize lies straight between the hub and the pointer on the screen, or -1.
    static int SectorUnderPointer() {
        const Vec2 hub = ObjectView::ScreenCenter(Wheel());
        const auto towards = [hub](const SceneObject& to) {
            return glm::normalize(ObjectView::ScreenCenter(to) - hub);
        };
        const Vec2 pointer = towards(ObjectView::Require("RouletteMenu/Pointer"));
        for (int sector = 0; sector < RouletteConfig::SECTOR_COUNT; ++sector) {
            // The dot product of two unit vectors is the cosine of the angle between them. Above
            // 0.999 they are within about 2.6 degrees, far less than the 45 between neighbouring
            // sectors, so no two sectors can match.
            if (glm::dot(towards(Wheel().ChildAt(sector).Child("Gem/Icon")), pointer) > 0.999F) return sector;
        }
        return -1;
    }
    static int LockedSkins() { return SkinsManager::instance->GetLockedSkinCount(); }
};

TEST_F(RouletteTest, EverySectorComesUpOnceAndPaysWhatStandsUnderThePointer) {
    // One free spin and seven by ad make eight, just enough for every sector to come up once.
    SetSectors("GGGGGGGG", 7);
    Open();
    std::set<int> won;
    for (int spin = 0; spin < 8; ++spin) {
        const int before = Number("gems");
        Play(spin == 0 ? "tap RouletteMenu/SpinButton\nwait 7" : WATCH_AND_SPIN);
        const int sector = SectorUnderPointer();
        // The second value of insert is false for a sector that has already come up.
        ASSERT_TRUE(sector >= 0 && won.insert(sector).second) << sector;
        const SceneObject& part = Wheel().ChildAt(sector);
        EXPECT_EQ(std::to_string(Number("gems") - before), part.Child<Text>("Gem/Count").text);
        EXPECT_TRUE(part.Child("UsedOverlay").IsActive());
    }
    EXPECT_FALSE(IsShown("RouletteMenu/ExtraSpinButton"));
}

TEST_F(RouletteTest, APeriodOutlastsARestartAndTheNextBeginsOnTheOpenScreen) {
    const std::string badge = "ButtonsBar/Roulette/Badge";
    GoToLevel(12);
    Play("wait 1");
    EXPECT_TRUE(IsShown(badge));
    Play("tap ButtonsBar/Roulette\nwait 1");
    EXPECT_NEAR(Angle(), 247.5, 0.01);
    // An Escape one second into the spin must not stop it. Six hours less some 6.5 seconds leave
    // about 05:59:53, and the last digit is left open.
    Play("tap RouletteMenu/SpinButton\nwait 1\nkey Escape\nwait 5.5");
    EXPECT_THAT(Play("text RouletteMenu/Time/Text"), testing::StartsWith("05:59:5"));
    const float stopped = Angle();
    Play("key Escape\nwait 1");
    EXPECT_FALSE(IsShown(badge));
    Open();
    // Within one run the wheel reopens exactly where it stopped; after a restart it is set up
    // anew.
    EXPECT_EQ(Angle(), stopped);

    Restart();
    Open();
    EXPECT_NEAR(Angle(), 67.5, 0.01);
    // The aborted ad must cost no spin. Only the free spin and the two finished ads count, which
    // makes 3.
    Play("wait 6\ntap RouletteMenu/ExtraSpinButton\nad abort\nwait 1\ntap MessageBox/CloseButton\nwait 1");
    Play(WATCH_AND_SPIN);
    Play(WATCH_AND_SPIN);
    EXPECT_EQ(Roulette::instance->GetUsedRewardsCount(), 3);
    EXPECT_FALSE(IsShown("RouletteMenu/ExtraSpinButton") || IsShown("RouletteMenu/SpinButton"));

    // 21600 seconds are the full six hours, so the period ends while the screen is open.
    Play("background 21600\nwait 1.5");
    EXPECT_EQ(Roulette::instance->GetUsedRewardsCount(), 0);
    EXPECT_TRUE(IsShown("RouletteMenu/SpinButton"));
    const Text& clock = ObjectView::Require("RouletteMenu/Time/Text").Get<Text>();
    // A copy, because clock refers to the live text, whose colour keeps changing while it stands
    // at zero.
    const Color before = clock.color;
    Play("wait 0.5");
    EXPECT_NE(clock.color, before);
    EXPECT_EQ(clock.text, "00:00:00");

    Play("console roulette.reset");
    Reopen();
    EXPECT_NEAR(Angle(), 292.5, 0.01);
}

TEST_F(RouletteTest, ASkinSectorUnlocksItsSkinOrGivesGemsWhenThereIsNoneToWin) {
    SetSectors("ggSgggSg", 1);
    Open();
    // The same arguments must give the same pair that the wheel offers: offered[0] lies on sector
    // 2 and offered[1] on sector 6.
    const std::vector<SkinPrize> offered = GetRandomLockedSkins(2, 0);
    // Stops just after the payout, while the particles of the skin effect are still alive to be
    // counted.
    Play("tap RouletteMenu/SpinButton\nwait 5.1");
    const size_t won = SectorUnderPointer() == 2 ? 0 : 1;
    EXPECT_FALSE(offered[won].skin->IsLocked());
    EXPECT_TRUE(offered[1 - won].skin->IsLocked());
    EXPECT_EQ(ObjectView::Require("RouletteMenu/SkinEffect").Get<ParticleSystem>().ParticleCount(), 50);
    EXPECT_EQ(Number("gems"), 0);

    Play("console skins.unlockall\nwait 2");
    Reopen();
    // With no locked skin left, the skin sector not yet won turns into gems by its place: sector 2
    // gives 30 and sector 6 gives 70.
    EXPECT_TRUE(Wheel().ChildAt(won == 0 ? 6 : 2).Child("Gem").IsActive());
    Play(WATCH_AND_SPIN);
    EXPECT_EQ(Number("gems"), won == 0 ? 70 : 30);
    Play("background 21600\nwait 1.5");
    EXPECT_TRUE(Wheel().ChildAt(2).Child("Gem").IsActive());
}

TEST_F(RouletteTest, ASpinThatIsCutShortIsMarkedAndPaidOnce) {
    SetSectors("gggGgggg", 0);
    Open();
    Play("tap RouletteMenu/SpinButton\nwait 2");
    // Invoked directly to close the screen in the middle of the spin, which Escape is not meant to
    // do.
    UiManagerBase::main->Invoke("HideRouletteMenu");
    Play("wait 5");
    Open();
    EXPECT_EQ(Number("gems"), 40);
    EXPECT_EQ(SectorUnderPointer(), 3);

    Play("background 21600\nwait 1.5\ntap RouletteMenu/SpinButton\nwait 2");
    Restart();
    Play("enter");
    // The 40 of the first period and 40 for the spin cut by the restart. A double payment would
    // show as 120 or more.
    EXPECT_EQ(Number("gems"), 80);
    // The new period has cleared the old list, so sector 3 stands in it once although it was won
    // twice.
    EXPECT_THAT(Roulette::instance->GetUsedRewards(), testing::ElementsAre(3));

    SetSectors("gggSgggg", 0);
    Restart();
    Open();
    // Counted before the spin, since the unlocking may happen as early as the restart.
    const int locked = LockedSkins();
    Play("background 21600\nwait 1.5\ntap RouletteMenu/SpinButton\nwait 2");
    Restart();
    Play("enter");
    EXPECT_EQ(LockedSkins(), locked - 1);
}

TEST_F(RouletteTest, ASpinThatIsKilledIsPaidOnceAtTheNextStart) {
    SetSectors("gggGgggg", 0);
    // Until a moment into the spin, and then from the payout on, frame by frame while its files go to the disk.
    std::vector<std::string> untilKilled = {"wait 2", "wait 1\nbackground 100\nwait 1"};
    // Waits of 5, 5.017, 5.033 and 5.05 seconds, one frame of a sixtieth apart.
    for (int frames = 0; frames < 4; ++frames) untilKilled.push_back(fmt::format("wait {}", 5 + frames / 60.0));
    for (const std::string& moves : untilKilled) {
        SCOPED_TRACE(moves);
        Open();
        Play("tap RouletteMenu/SpinButton\n" + moves);
        Kill();
        // The first start has to pay the killed spin, and the second shows that it does not pay
        // again.
        for (int start = 0; start < 2; ++start) {
            if (start > 0) Restart();
            Play("enter");
            EXPECT_EQ(Number("gems"), 40);
            EXPECT_THAT(Roulette::instance->GetUsedRewards(), testing::ElementsAre(3));
            EXPECT_FALSE(Roulette::instance->IsReady());
        }
        Quit();
        // Wipes the player's files after Quit, so that every round begins without gems or used
        // sectors and can expect 40 again.
        std::filesystem::remove_all(dataDir.Path());
    }

    SetSectors("gggSgggg", 0);
    Open();
    const SkinPrize offered = GetRandomLockedSkins(1, 0).at(0);
    // The ids are copied because offered.skin points into the game that Kill ends; the skin is
    // looked up afresh afterwards.
    const std::string pack = offered.packId;
    const std::string skin = offered.skin->GetId();
    const int locked = LockedSkins();
    Play("tap RouletteMenu/SpinButton\nwait 2");
    Kill();
    Play("enter");
    EXPECT_FALSE(SkinsManager::instance->FindSkin(pack, skin)->IsLocked());
    EXPECT_EQ(LockedSkins(), locked - 1);
    EXPECT_EQ(Number("gems"), 0);
    // The period goes on where the killed spin left it.
    SetSectors("gggSgggG", 1);
    Restart();
    WaitForAds();
    Open();
    Play(WATCH_AND_SPIN);
    EXPECT_EQ(Number("gems"), 80);
}

TEST_F(RouletteTest, ASpinThatReachedOnlyItsRecordIsCompletedAndPaidAndADamagedRecordPaysNothing) {
    const Ticks later = NOON + 6 * TICKS_PER_HOUR;
    const auto startWith = [this](const Bytes& spin) {
        Play("enter");
        const std::string wheel = LocalSaves::Path(Roulette::SAVE_FILE_NAME);
        const std::string record = LocalSaves::Path(Roulette::SPIN_FILE_NAME);
        Quit();
        // This file holds a free spin ready, with no wait begun and no sector won. Whatever else
        // shows after the start must come from the spin's record.
        Disk().WriteAtomically(wheel, SaveBytes(0, NOON, 0, 0));
        Disk().WriteAtomically(record, spin);
        Play("enter");
    };
    // The free spin of the first wait won sector 2, and the app was killed before the wheel's own file had it.
    startWith(SaveBytes(0, true, later, 1, 1, 2, 30, std::string(), std::string(), 0));
    EXPECT_EQ(Number("gems"), 30);
    EXPECT_EQ(Roulette::instance->NextTime(), later);
    EXPECT_EQ(Roulette::instance->WaitCycleCount(), 1);
    EXPECT_THAT(Roulette::instance->GetUsedRewards(), testing::ElementsAre(2));
    Restart();
    Play("enter");
    EXPECT_EQ(Number("gems"), 30);
    EXPECT_THAT(Roulette::instance->GetUsedRewards(), testing::ElementsAre(2));

    // Sectors run from 0 to 7, so a record naming sector 9 is refused whole: the 30 gems stay as
    // they were and the free spin remains.
    startWith(SaveBytes(0, true, later, 1, 1, 9));
    EXPECT_EQ(Number("gems"), 30);
    EXPECT_TRUE(Roulette::instance->IsReady());
    // Reads and empties the log in one step, so that the check after the restart sees only new
    // errors. The damage is to be reported once.
    EXPECT_FALSE(std::exchange(log.errors, {}).empty());
    Restart();
    Play("enter");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(RouletteTest, AWaitWithoutAWonSectorOffersNoSpinByAd) {
    // A spin killed by an earlier version left the wait started and no sector won.
    RestartWith(SaveBytes(0, NOON + TICKS_PER_HOUR, 1, 0));
    // With the ads loaded, a missing button can only be due to the state of the wheel.
    WaitForAds();
    Open();
    EXPECT_FALSE(IsShown("RouletteMenu/ExtraSpinButton") || IsShown("RouletteMenu/SpinButton"));
    EXPECT_TRUE(IsShown("RouletteMenu/Time"));
}

TEST_F(RouletteTest, TheFreeSpinSurvivesAWaitThatEndsDuringAnAdOrWhileTheScreenCloses) {
    options.settings = {"roulette.testMode=true"};
    Open();
    // The ad starts at 28 seconds, shortly before the short wait of the test mode is over, and is
    // still busy when it ends.
    Play("tap RouletteMenu/SpinButton\nwait 28\ntap RouletteMenu/ExtraSpinButton\nad finish\nwait 8");
    // This time the wait runs out around the closing of the screen. The two free spins make two
    // cycles.
    Play("tap RouletteMenu/SpinButton\nwait 30.2\nkey Escape\nwait 1");
    EXPECT_EQ(Roulette::instance->WaitCycleCount(), 2);
    Open();
    EXPECT_TRUE(IsShown("RouletteMenu/Parts"));
}

// The name, at its full size, fits the home screen's button.
TEST_F(RouletteTest, TheHomeScreensButtonAndTheWheelsTitleGiveItOneName) {
    GoToLevel(12);
    const Text& caption = ObjectView::Require("StartMenu/Roulette/Text").Get<Text>();
    EXPECT_LE(caption.Layout().size.x, caption.Object().GetRect().Size().x);
    // A caption shrunk to fit would pass the check of its width, so the size of its glyphs is
    // compared too.
    EXPECT_EQ(caption.Layout().glyphs.at(0).size, caption.fontSize);
    Play("wait 1\ntap StartMenu/Roulette\nwait 1");
    EXPECT_EQ(Play("text RouletteMenu/Title"), caption.text);
}

TEST_F(RouletteTest, TheMazeIsLeftUndrawnOnlyWhileTheScreenHidesIt) {
    Play("enter");
    const float farClip = Camera::Main()->farClip;
    Open();
    EXPECT_LT(Camera::Main()->farClip, farClip);
    // After 0.05 seconds the screen has only begun to close, and the maze must already be drawn
    // behind it.
    Play("key Escape\nwait 0.05");
    EXPECT_EQ(Camera::Main()->farClip, farClip);
}

TEST_F(RouletteTest, ReadsItsFileAndStartsAfreshFromADamagedOne) {
    const Ticks tomorrow = NOON + TICKS_PER_DAY;
    // The values after the time are the number of waits, the number of won sectors and then the
    // sectors, in the order they were won.
    RestartWith(SaveBytes(0, tomorrow, 4, 2, 7, 1));
    EXPECT_EQ(Roulette::instance->NextTime(), tomorrow);
    EXPECT_THAT(Roulette::instance->GetUsedRewards(), testing::ElementsAre(7, 1));

    // Each file breaks one rule: a time past MAX_TICKS, a sector above 7, a negative sector, and a
    // count of 1 << 30 with no sectors behind it.
    for (const Bytes& file : {SaveBytes(0, MAX_TICKS + 1, 4, 0), SaveBytes(0, tomorrow, 4, 1, 8),
                              SaveBytes(0, tomorrow, 4, 1, -1), SaveBytes(0, tomorrow, 4, 1 << 30)}) {
        RestartWith(file);
        EXPECT_TRUE(Roulette::instance->IsReady());
        EXPECT_EQ(Roulette::instance->WaitCycleCount(), 0);
        EXPECT_FALSE(std::exchange(log.errors, {}).empty());
    }
}

}  // namespace
}  // namespace Daub
