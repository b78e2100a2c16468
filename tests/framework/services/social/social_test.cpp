/*
 * Checks what the game asks of the phone when a player opens a store page, reviews the game,
 * shares something or follows its profile. One fake stands in for the link opener, the share sheet
 * and the review service, so requests end up in its lists, which tests read and often empty.
 * Scripts passed to Play drive the game and move its time on, as much of this behaviour lies in
 * delays. To reach failure paths, a test puts a broken disk into Disk::Current(), which is shared
 * state, and must put the former one back before going on.
 */
#include <gmock/gmock.h>

#include "engine/files/disk.h"
#include "engine/render/textures.h"
#include "framework/core/utils/p_file.h"
#include "framework/services/social/offer_manager.h"
#include "framework/services/social/os.h"
#include "framework/services/social/screenshot_manager.h"
#include "framework/services/social/social_manager.h"
#include "platform/in_app_review.h"
#include "platform/links.h"
#include "platform/services.h"
#include "platform/share_sheet.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Lines = std::vector<std::string>;

struct FakePhone final : LinkOpener, ShareSheet, InAppReview {
    Lines opened;
    std::vector<Content> shared;
    bool hasStoreApp = false;
    // Handed out by both the request and the launch. A test changes the object behind the pointer,
    // and the game sees the change in the operation it already holds.
    std::shared_ptr<Operation> request = std::make_shared<Operation>();

    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void StartActivity(const Intent& intent) override {
        // Throws before anything is recorded, so an attempt without the store's app leaves no
        // trace in the list.
        if (!hasStoreApp) throw std::runtime_error("Not installed");
        opened.push_back(intent.package + (intent.action == Intent::Action::EDIT ? " edits " : " views ") +
                         intent.data);
    }
    void Open(const Content& content) override { shared.push_back(content); }
    std::shared_ptr<const Operation> RequestReviewFlow() override { return request; }
    std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& reviewInfo) override {
        opened.push_back("review " + reviewInfo);
        return request;
    }
};

// Opening files still works and only writing fails, in the way a POSIX write reports a full disk:
// -1, with the reason in errno.
struct FullDisk final : Disk {
    long Write(int /*file*/, std::span<const uint8_t> /*data*/) override {
        errno = ENOSPC;
        return -1;
    }
};

// As if the app had been built without its icon.
struct DiskWithoutIcon final : Disk {
    // Passes other paths on to the real disk, so that the game can go on loading its files while
    // this one is in place.
    int Open(const std::string& path, int flags) override {
        if (!path.ends_with("/Icon.jpg")) return Disk::Open(path, flags);
        errno = ENOENT;
        return -1;
    }
};

class SocialTest : public GameTest {
protected:
    SocialTest() {
        options.size = {90, 160};
        // Provides the same fakes whenever it is run, so what a test holds in phone and analytics
        // still belongs to the game after a Restart.
        options.prepare = [this] {
            ProvideService<AnalyticsClient>(analytics);
            ProvideService<LinkOpener>(phone);
            ProvideService<ShareSheet>(phone);
            ProvideService<InAppReview>(phone);
        };
    }

    // Empties the list as it hands it over, so the next expectation sees only what was opened
    // since.
    Lines TakeOpened() { return std::exchange(phone->opened, {}); }

    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakePhone> phone = std::make_shared<FakePhone>();
};

TEST_F(SocialTest, EachStoreHasItsPagesItsFallbacksAndItsShareText) {
    struct Case {
        std::string store;
        Lines withStoreApp;
        // For a store with its own app this holds one link for two calls: the store page falls
        // back to the web, while the rate page opens nothing and a message box is left on the
        // screen.
        Lines withoutStoreApp;
        std::string message;
        std::string shareLink;
    };
    // The first link is the store page of the id passed in, the second the rate page of the game's
    // own package. In the id "a.b&c/ #" the dot and the letters stay, while & becomes %26, /
    // becomes %2F, the space %20 and # %23, as otherwise they would end or split the parameter.
    const Lines market = {"market://details?id=a.b%26c%2F%20%23", "market://details?id=our.game"};
    const Case cases[] = {
        {"UNDEFINED", {}, {}, "", "https://play.example/store/apps/details?id=our.game"},
        {"APP_STORE", {}, {}, "", "https://apps.example/app/id42"},
        {"GOOGLE_PLAY", market, market, "", "https://play.example/store/apps/details?id=our.game"},
        {"CAFE_BAZAAR",
         {"com.farsitel.bazaar views bazaar://details?id=a.b%26c%2F%20%23",
          "com.farsitel.bazaar edits bazaar://details?id=our.game"},
         {"https://bazaar.example/app/a.b%26c%2F%20%23/"},
         "Bazaar is not installed on your device",
         "https://bazaar.example/app/?id=our.game&ref=share"},
        {"MYKET",
         {"ir.mservices.market views myket://details?id=a.b%26c%2F%20%23",
          "ir.mservices.market views myket://comment?id=our.game"},
         {"https://myket.example/app/a.b%26c%2F%20%23"},
         "Myket is not installed on your device",
         "https://myket.example/app/our.game/"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.store);
        options.settings = {"app.targetStore=" + test.store, "app.iOSAppId=\"42\"", "links.packageId=our.game",
                            "links.productName=Wet Paint 2!"};
        Restart();
        Play("enter");
        for (const bool hasStoreApp : {true, false}) {
            phone->hasStoreApp = hasStoreApp;
            Utils::OS::OpenStorePage("a.b&c/ #");
            Utils::OS::OpenRatePage();
            EXPECT_EQ(TakeOpened(), hasStoreApp ? test.withStoreApp : test.withoutStoreApp);
        }
        Play("wait 1");
        // Read once, after both rounds. A box that is not shown counts as no message, so stores
        // without one are held to showing none.
        EXPECT_EQ(IsShown("MessageBox") ? Play("text MessageBox/Box/Text") : "", test.message);
        // The hashtag is the product name without its spaces, punctuation kept: "Wet Paint 2!"
        // gives #WetPaint2!.
        EXPECT_EQ(SocialManager::GetShareText(),
                  "Have you ever played Wet Paint 2!?\nDownload it for free from here:\n" + test.shareLink +
                      "\n\n#WetPaint2!");
    }
}

TEST_F(SocialTest, TheReviewIsLaunchedOnlyWhenItsRequestHasSucceeded) {
    Play("enter");
    Utils::OS::OpenRatePage(true);
    // A full second passes while the request is pending, so the launch waits for the operation's
    // state and not for a time.
    Play("wait 1");
    EXPECT_THAT(phone->opened, IsEmpty());
    *phone->request = {.isDone = true, .reviewInfo = "ticket"};
    Play("wait 0.1");
    EXPECT_THAT(TakeOpened(), ElementsAre("review ticket"));

    // The operation is still marked as done and still carries its review info, so the error alone
    // has to prevent the launch.
    phone->request->error = "NO_STORE";
    Utils::OS::OpenRatePage(true);
    Play("wait 0.1");
    EXPECT_THAT(phone->opened, IsEmpty());
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Google Play rate error: NO_STORE"));
    EXPECT_FALSE(IsShown("Temp"));
}

TEST_F(SocialTest, AShareSendsACopyOfTheIconIfThereIsOneAndIgnoresASecondTap) {
    Play("enter");
    const auto disk = std::exchange(Disk::Current(), std::make_shared<DiskWithoutIcon>());
    SocialManager::instance->ShareSimple();
    Play("wait 1");
    Disk::Current() = disk;
    EXPECT_THAT(phone->shared, IsEmpty()) << "without an icon nothing is shared, and the next tap counts";

    SocialManager::instance->ShareSimple();
    SocialManager::instance->ShareSimple();
    Play("wait 1");
    ASSERT_THAT(phone->shared, SizeIs(1));
    // Covers the whole test, including the try without an icon: three calls, two events.
    EXPECT_EQ(std::ranges::count(analytics->events, "Social:Share 1"), 2);
    EXPECT_EQ(phone->shared[0].filePath, dataDir.Path() + "/SharePictures/Icon.jpg");
    EXPECT_EQ(phone->shared[0].title, "Share Daub");
    EXPECT_EQ(phone->shared[0].subject, "Daub");
    // Loading the shared file as an image shows that the copy is complete and not merely present.
    EXPECT_TRUE(Textures::Load(phone->shared[0].filePath));
}

TEST_F(SocialTest, TheWebProfileOpensOnlyWhenTheAppDidNotTakeOver) {
    options.settings = {"app.instagramId=daub", "links.instagramHost=photos.example"};
    Play("enter");
    int callbacks = 0;
    SocialManager::instance->OpenInstagram([&] { ++callbacks; });
    // Going to the background stands for the profile's app taking over. By 0.9 seconds after the
    // return the callback has come, and no web link was opened.
    Play("wait 0.5\nbackground 5\nwait 0.9");
    EXPECT_THAT(TakeOpened(), ElementsAre("instagram://user?username=daub"));
    EXPECT_EQ(callbacks, 1);

    SocialManager::instance->OpenInstagram([&] { ++callbacks; });
    // Here the game stays in front. The web link has followed by 1.7 seconds, but the callback
    // comes only within the next 0.2.
    Play("wait 1.7");
    EXPECT_THAT(TakeOpened(), ElementsAre("instagram://user?username=daub", "https://photos.example/daub/"));
    EXPECT_EQ(callbacks, 1);
    Play("wait 0.2");
    EXPECT_EQ(callbacks, 2);
}

TEST_F(SocialTest, OnlyAProfileWithANameAndAHostIsOfferedAndVisitedFromHome) {
    const std::vector<std::string> incomplete[] = {
        {}, {"app.instagramId=daub"}, {"links.instagramHost=photos.example"}};
    for (const auto& settings : incomplete) {
        SCOPED_TRACE(testing::PrintToString(settings));
        options.settings = settings;
        Restart();
        // The same script does show the button further down, where both settings are given, so its
        // absence here is due to the settings.
        Play("enter\nconsole level 6\nenter\nwait 1");
        EXPECT_FALSE(IsShown("InstagramButton"));
        EXPECT_FALSE(OfferManager::instance->ShouldShowInstagramOffer());
        bool calledBack = false;
        SocialManager::instance->OpenInstagram([&] { calledBack = true; });
        // Longer than the 1.9 seconds within which the callback came in the test above.
        Play("wait 2");
        EXPECT_THAT(TakeOpened(), IsEmpty());
        EXPECT_FALSE(calledBack);
    }
    // The fake outlives the restarts, so this counts over all three rounds.
    EXPECT_EQ(std::ranges::count(analytics->events, "Social:Instagram 1"), 0);

    options.settings = {"app.instagramId=daub", "links.instagramHost=photos.example"};
    Restart();
    Play("enter\nconsole level 6\nenter\nwait 1");
    EXPECT_TRUE(OfferManager::instance->ShouldShowInstagramOffer());
    Play("tap InstagramButton\nwait 2");
    EXPECT_THAT(TakeOpened(), ElementsAre("instagram://user?username=daub", "https://photos.example/daub/"));
    EXPECT_EQ(std::ranges::count(analytics->events, "Social:Instagram 1"), 1);
    EXPECT_FALSE(OfferManager::instance->ShouldShowInstagramOffer()) << "following from home ends the offer";
}

TEST_F(SocialTest, AScreenshotThatCannotBeWrittenEndsTheCaptureAndIsNotShared) {
    Play("enter\nkey P\nwait 1");
    const std::string first = dataDir.Path() + "/Screenshots/Screenshot-1.png";
    EXPECT_EQ(ScreenshotManager::instance->GetLastScreenshotPath(), first);
    EXPECT_TRUE(Textures::Load(first));

    const auto disk = std::exchange(Disk::Current(), std::make_shared<FullDisk>());
    SocialManager::instance->ShareScreenshot();
    Play("wait 1");
    Disk::Current() = disk;
    EXPECT_THAT(phone->shared, IsEmpty());
    // The number 2 was chosen but its file could not be written. The next share gets the same
    // number, and succeeds only if the failed capture has ended.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(testing::HasSubstr("Screenshot-2.png")));

    SocialManager::instance->ShareScreenshot();
    Play("wait 1");
    ASSERT_THAT(phone->shared, SizeIs(1));
    EXPECT_EQ(phone->shared[0].filePath, dataDir.Path() + "/Screenshots/Screenshot-2.png");
}

TEST_F(SocialTest, ScreenshotNumbersAreProbedInStrides) {
    Game();
    const auto next = [] { return ScreenshotManager::GetNextOutputFileName("Shots", "s", ".png"); };
    const auto take = [](std::initializer_list<int> numbers) {
        // One byte is enough, since a number counts as taken by its file name and not by what the
        // file holds.
        for (const int number : numbers) PFile::WritePersistentData(fmt::format("Shots/s{}.png", number), Bytes{1});
    };
    EXPECT_EQ(next(), "s1.png");
    take({1, 2, 3, 5});
    EXPECT_EQ(next(), "s4.png");
    take({11});
    // The 4 is still free, yet with 11 taken the answer is 12. The name returned is unused but
    // need not have the lowest free number, so gaps may remain.
    EXPECT_EQ(next(), "s12.png");
}

}  // namespace
}  // namespace Daub
