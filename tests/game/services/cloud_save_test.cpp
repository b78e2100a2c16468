/*
 * Runs the game as several devices in turn, each with a data folder of its own and all with one
 * cloud folder, and checks which progress survives. A device signs in, plays and quits; the next
 * one then finds the bundle that was left in the cloud. A service wrapped around the folder can
 * delay the sign-in or fail one chosen request. Some tests also change the bundle on disk between
 * runs, which is why they quit the game first. The bundle's own format is tested without a game.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/frame_hooks.h"
#include "engine/files/disk.h"
#include "engine/time/time.h"
#include "framework/core/save/game_save.h"
#include "framework/core/save/local_saves.h"
#include "framework/services/notifications/notification_save.h"
#include "framework/skins/skins_manager.h"
#include "game/services/cloud_save/pgs_manager.h"
#include "game/services/cloud_save/pgs_save_manager.h"
#include "platform/desktop/folder_games_service.h"
#include "platform/services.h"
#include "tests/support/game_test.h"

namespace Daub {
namespace {

// Each name follows its length in one byte. The file's own length takes four bytes, lowest first,
// and its eight bytes of data come last.
const Bytes GEMS_BUNDLE = {8,   'M', 'O', 'N', 'O', 'L', 'I', 'T', 'H', 1, 0, 0, 0, 1, 0, 0,  0, 8, 'g',
                           'e', 'm', 's', '.', 'b', 'i', 'n', 8,   0,   0, 0, 0, 0, 0, 0, 42, 0, 0, 0};

TEST(Monolith, PacksToTheByteAndRefusesABundleThatIsCutShort) {
    SaveTable table;
    table.Put("gems.bin", {0, 0, 0, 0, 42, 0, 0, 0});
    EXPECT_EQ(PackMonolith(table), GEMS_BUNDLE);
    // Tries every cut from a single byte up to one byte short of the whole.
    for (auto end = GEMS_BUNDLE.begin() + 1; end != GEMS_BUNDLE.end(); ++end) {
        EXPECT_FALSE(UnpackMonolith({GEMS_BUNDLE.begin(), end}));
    }
    Bytes wrongHeader = GEMS_BUNDLE;
    // Byte 0 is the length, so this changes the first letter. The bundle still unpacks, as the
    // header's text is not compared.
    wrongHeader[1] = 'X';
    EXPECT_EQ(UnpackMonolith(wrongHeader)->Entries(), table.Entries());
}

TEST(Monolith, LeavesOutNamesThatAreNotPlain) {
    SaveTable table;
    // These names would lead out of the save folder, or are empty or hold a separator. Each has
    // data, so only its name can be the reason that it is gone after the round trip.
    for (const char* name : {"../gems.bin", "/tmp/gems.bin", "..", "", "a\\b"}) table.Put(name, {1});
    EXPECT_TRUE(UnpackMonolith(PackMonolith(table))->Entries().empty());
}

struct Trouble {
    double signInSeconds = 0;
    // Which open, read or commit of a run fails, counted from 1.
    int failingRequest = 0;
};

// Passes everything on to the folder service, except that the sign-in waits for its time and for
// holdSignIn, and that one request may fail.
class TroubledService final : public FolderGamesService {
public:
    explicit TroubledService(Trouble planned) : trouble(planned) {}

    void Authenticate(SignInKind kind, std::function<void(bool)> done) override {
        const double due = Time::UnscaledNow() + trouble.signInSeconds;
        RunState<FrameHooks>().deliver.emplace_back([this, kind, done, due]() mutable {
            // The hook may run again after it has answered. Moving done out below leaves it empty,
            // so the sign-in goes through only once.
            if (!done || holdSignIn || Time::UnscaledNow() < due) return;
            FolderGamesService::Authenticate(kind, std::exchange(done, nullptr));
        });
    }
    void Open(const std::string& name, DataSource source, Callback done) override {
        if (!Fails(done)) FolderGamesService::Open(name, source, done);
    }
    void Read(const Metadata& opened, Callback done) override {
        if (!Fails(done)) FolderGamesService::Read(opened, done);
    }
    void Commit(const Metadata& changed, Bytes data, Callback done) override {
        if (!Fails(done)) FolderGamesService::Commit(changed, data, done);
    }

    bool holdSignIn = false;

private:
    // Open, read and commit share one count, and on the chosen request done gets the failure in
    // place of the real answer. Counting begins at 1, so a failingRequest of 0 fails none.
    bool Fails(const Callback& done) {
        if (++requests == trouble.failingRequest) done({.failure = "TimeoutError"});
        return requests == trouble.failingRequest;
    }

    Trouble trouble;
    int requests = 0;
};

// Two installations, "phone" and "tablet", that share a cloud folder.
class CloudSaveTest : public GameTest {
protected:
    CloudSaveTest() { options.settings = {"app.ads=false", "games_service.folder=" + cloud.Path()}; }

    // Quits before the data folder changes, so that the last run ends on its own device. Starting
    // again under the same name resumes that device's saves. Each start makes a new service, whose
    // count of requests begins again.
    void StartOn(const std::string& device, Trouble trouble = {}) {
        Quit();
        options.dataDir = dataDir.Path() + "/" + device;
        options.prepare = [this, trouble] {
            const auto troubled = std::make_shared<TroubledService>(trouble);
            service = troubled.get();
            ProvideService<GamesService>(troubled);
        };
        Play("enter");
    }
    // The same button signs out when the player is already signed in, and some tests use it for
    // that.
    void PressSignInButton() { Play("until shown SignInButton\nwait 1\ntap SignInButton\nwait 2\nenter"); }
    // A level is saved by winning the one before it.
    void Reach(int level, int gems, int keys) {
        Play(fmt::format("console level {}\nwait 1\nenter\nsolve\nnext", level - 1));
        // Set after the win, so that the level's reward does not add to the numbers that a test
        // expects.
        Play(fmt::format("console setgems {}\nconsole setkeys {}\nwait 1", gems, keys));
    }
    // Leaves the cloud with the progress that PHONE describes.
    void PutPhoneInTheCloud() {
        StartOn("phone");
        PressSignInButton();
        Reach(12, 500, 2);
        Play("console unlock ball " + SecondBall().GetId() + "\nwait 1");
    }

    // Needs a running game, and is looked up afresh each time because a restart brings other
    // skins.
    static const UnlockableSkin& SecondBall() { return SkinsManager::instance->GetSkin("ball", 1); }
    std::string Progress() {
        return fmt::format("level {}, {} gems, {} keys{}", State("level"), State("gems"), State("keys"),
                           SecondBall().IsLocked() ? "" : ", skin");
    }
    std::string BundlePath() const { return cloud.Path() + "/" + MONOLITH_SAVE_FILE; }
    Bytes Bundle() const { return Disk().ReadFile(BundlePath()); }

    static constexpr const char* NEW_PLAYER = "level 1, 0 gems, 0 keys";
    static constexpr const char* PHONE = "level 12, 500 gems, 2 keys, skin";
    TempDir cloud;
    TroubledService* service = nullptr;
};

TEST_F(CloudSaveTest, ProgressGoesBothWaysAndIsKeptOffline) {
    PutPhoneInTheCloud();
    StartOn("tablet");
    EXPECT_EQ(Progress(), NEW_PLAYER);
    PressSignInButton();
    EXPECT_EQ(Progress(), PHONE);
    EXPECT_EQ(Play("text SignInButton/Text"), "Sign out");
    Reach(14, 507, 1);

    // The phone was left signed in, so it takes the tablet's progress at its start, without the
    // button.
    StartOn("phone");
    EXPECT_EQ(Progress(), "level 14, 507 gems, 1 keys, skin");
    // This press signs out. What is won from here on must stay on the phone, so the bundle is kept
    // for comparison.
    PressSignInButton();
    const Bytes atSignOut = Bundle();
    StartOn("phone");
    EXPECT_EQ(Progress(), "level 14, 507 gems, 1 keys, skin");
    Reach(16, 0, 0);
    EXPECT_EQ(Play("text SignInButton/Text"), "Sign in");
    EXPECT_EQ(Bundle(), atSignOut);
}

TEST_F(CloudSaveTest, WinningLocalFilesAllGoToTheCloudAtOnce) {
    PutPhoneInTheCloud();
    StartOn("tablet");
    // The same level as the phone's but fewer gems and no skin. The tablet's files win as a set:
    // its 30 gems replace the 500, and the phone's skin is not merged in.
    Reach(12, 30, 1);
    PressSignInButton();
    EXPECT_EQ(Progress(), "level 12, 30 gems, 1 keys");
    // A device without progress shows what the cloud really holds.
    StartOn("third");
    PressSignInButton();
    EXPECT_EQ(Progress(), "level 12, 30 gems, 1 keys");
}

TEST_F(CloudSaveTest, AFileThatTheWinningBundleLacksKeepsItsLocalCopy) {
    PutPhoneInTheCloud();
    Quit();
    SaveTable table = *UnpackMonolith(Bundle());
    // The level, keys and skin then come from the cloud while the 30 gems stay local, and the next
    // commit puts the gems file back into the bundle.
    table.Remove("gems.bin");
    Disk().WriteAtomically(BundlePath(), PackMonolith(table));
    StartOn("tablet");
    Reach(2, 30, 0);
    PressSignInButton();
    EXPECT_EQ(Progress(), "level 12, 30 gems, 2 keys, skin");
    EXPECT_TRUE(UnpackMonolith(Bundle())->Find("gems.bin"));
}

TEST_F(CloudSaveTest, ASlowSignInLetsTheGameStartAndAdoptsTheCloudLater) {
    StartOn("tablet");
    // Signing in once makes the tablet sign in by itself at its later start, which is the one that
    // is slow.
    PressSignInButton();
    PutPhoneInTheCloud();
    StartOn("tablet", {.signInSeconds = 10});
    EXPECT_EQ(Progress(), NEW_PLAYER);
    Play("wait 1");
    EXPECT_TRUE(IsShown("SignInButton/Wait"));
    Play("wait 10\nenter\nwait 1");
    EXPECT_EQ(Progress(), PHONE);
    EXPECT_FALSE(IsShown("SignInButton/Wait"));
}

TEST_F(CloudSaveTest, ASignInGoesOnWhenThePlayerStartsALevelMeanwhile) {
    PutPhoneInTheCloud();
    StartOn("tablet", {.signInSeconds = 5});
    // The swipe starts a level while the sign-in is still under way; reaching level 12 shows that
    // the cloud's copy was adopted all the same.
    Play("wait 5\ntap SignInButton\nswipe U\nuntil hidden StartMenu\nuntil level 12\nenter");
    EXPECT_EQ(Progress(), PHONE);
}

TEST_F(CloudSaveTest, ACloudCopyThatArrivesUnderAnyScreenLeavesALevelToPlay) {
    PutPhoneInTheCloud();
    const char* const errands[] = {
        "tap StartMenu/Skins\nwait 1\ntap SkinsMenu/BuyButton",
        "tap ButtonsBar/Roulette\nwait 1\ntap SpinButton",
        "tap ButtonsBar/Missions\nwait 1",
        "tap StartMenu/Challenge\nwait 1",
        ("console setkeys 3\nsolve\nwait 5\ntap WinMenu/RewardButton\n"
         "until shown ChestRoomButton\nwait 1\ntap ChestRoomButton\nwait 2\ntap 0.5 0.5"),
    };
    Quit();
    const Bytes phone = Bundle();
    for (int device = 0; const char* errand : errands) {
        SCOPED_TRACE(errand);
        // The previous pass may have changed the bundle, so each begins with the phone's, on a
        // device that has no saves yet.
        Disk().WriteAtomically(BundlePath(), phone);
        StartOn(std::to_string(device++));
        Reach(10, 900, 0);
        // Holds back the answer until the errand has opened its screen, so that the cloud's copy
        // arrives right under it.
        service->holdSignIn = true;
        Play(std::string("tap SignInButton\n") + errand);
        service->holdSignIn = false;
        Play("until level 12\nwait 1\nenter\nwait 1");
        EXPECT_EQ(State("screens"), "StartMenu,LevelNumberIndicator");
        EXPECT_GE(Number("gems"), 500);
        EXPECT_EQ(State("keys"), "2");
        EXPECT_FALSE(SecondBall().IsLocked());
        // The screens alone would not prove that the level underneath can be played.
        Play("solve");
        Quit();
    }
}

TEST_F(CloudSaveTest, ARunningGameDoesNotOverwriteADeviceThatHasGotAhead) {
    PutPhoneInTheCloud();
    Quit();
    const Bytes phone = Bundle();
    // With no bundle to find, the tablet signs in with its own progress and does not adopt the
    // phone's.
    std::filesystem::remove(BundlePath());
    StartOn("tablet");
    PressSignInButton();

    Disk().WriteAtomically(BundlePath(), phone);
    // Stands for another device that has played far longer while this game runs. At level 2 the
    // tablet must leave its bundle alone; at 13, past the phone's 12, it may replace it.
    Disk().WriteAtomically(BundlePath() + ".json", R"({"playedSeconds": 1000000})");
    Reach(2, 30, 0);
    EXPECT_EQ(Bundle(), phone);
    Reach(13, 40, 0);
    EXPECT_EQ(*UnpackMonolith(Bundle())->Find("gems.bin"), LocalSaves::Load("gems.bin"));
}

TEST_F(CloudSaveTest, AWinningBundleThatCannotBeStoredWholeIsAdoptedAtALaterStart) {
    PutPhoneInTheCloud();
    StartOn("tablet");
    const std::string blocked = LocalSaves::Path("gems.bin");
    std::filesystem::remove(blocked);
    // A folder in the file's place makes writing it fail while the other files can still be
    // stored.
    std::filesystem::create_directory(blocked);
    PressSignInButton();
    // Takes the expected errors out of the log, so that they are not left there for the rest of
    // the test.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::Contains(testing::StartsWith("Could not store")));
    std::filesystem::remove(blocked);
    StartOn("tablet");
    EXPECT_EQ(Progress(), PHONE);
}

TEST_F(CloudSaveTest, ADeviceKeepsItsOwnRecordOfWhatItHasScheduled) {
    PutPhoneInTheCloud();
    options.seed = 2;
    StartOn("tablet");
    Reach(11, 0, 0);
    // Signing in replaces the tablet's progress with the phone's, but this one file must stay the
    // same to the byte.
    const auto record = LocalSaves::Load(NotificationSave::SAVE_FILE_NAME);
    PressSignInButton();
    EXPECT_EQ(LocalSaves::Load(NotificationSave::SAVE_FILE_NAME), record);
}

TEST_F(CloudSaveTest, AfterAFailedLoadNeitherSideIsTouched) {
    PutPhoneInTheCloud();
    Quit();
    const Bytes whole = Bundle();
    // The first two fail a request of the load itself. In the third every request succeeds, but
    // the bundle is one byte short and cannot be unpacked.
    const std::pair<int, Bytes> cases[] = {{1, whole}, {2, whole}, {0, {whole.begin(), whole.end() - 1}}};
    for (const auto& [failingRequest, bundle] : cases) {
        Disk().WriteAtomically(BundlePath(), bundle);
        StartOn(fmt::format("tablet{}", failingRequest), {.failingRequest = failingRequest});
        PressSignInButton();
        Reach(2, 5, 0);
        EXPECT_EQ(Progress(), "level 2, 5 gems, 0 keys");
        // Later wins must not be sent either, or they would overwrite progress that the device
        // never managed to read.
        EXPECT_EQ(Bundle(), bundle);
        EXPECT_THAT(std::exchange(log.errors, {}), testing::Contains(testing::StartsWith("Could not")));
    }
}

TEST_F(CloudSaveTest, WhatAFailedCommitHeldGoesOutWithTheNextOne) {
    for (const int failingRequest : {3, 4}) {
        Quit();
        std::filesystem::remove(BundlePath());
        StartOn(fmt::format("phone{}", failingRequest), {.failingRequest = failingRequest});
        Reach(12, 500, 2);
        PressSignInButton();
        EXPECT_EQ(std::exchange(log.errors, {}).size(), 2U);
        // Only the gems change after the failure. Level 12 and the 2 keys were in the failed
        // commit, so the tablet sees them only if that was kept and sent along.
        Play("console addgems 10\nwait 1");
        StartOn(fmt::format("tablet{}", failingRequest));
        PressSignInButton();
        EXPECT_EQ(Progress(), "level 12, 510 gems, 2 keys");
    }
}

TEST_F(CloudSaveTest, AFileReadsAsItWasLastSavedBeforeItsCommit) {
    StartOn("phone");
    PressSignInButton();
    for (const int gems : {7, 8}) {
        // No frame passes between saving and loading, so the second round must read 8 and not the
        // 7 saved before it.
        GameSave written(GameSave::Type::WRITE, 0);
        written.WriteInt(gems);
        written.Save("gems.bin");
        GameSave read(GameSave::Type::READ);
        read.Load("gems.bin");
        EXPECT_EQ(read.ReadInt(), gems);
    }
}

TEST_F(CloudSaveTest, TheButtonsSignInFailsWhenTheFolderIsUnusable) {
    // Nothing can be created beneath /dev/null, as it is not a folder.
    options.settings.emplace_back("games_service.folder=/dev/null/cloud");
    StartOn("phone");
    PressSignInButton();
    EXPECT_EQ(Play("text SignInButton/Text"), "Sign in");
    EXPECT_FALSE(PGSSaveManager::Current().IsCloudSaveAvailable());
}

}  // namespace
}  // namespace Daub
