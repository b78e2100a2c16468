/*
 * Checks at which levels the Instagram offer comes, when the review is requested, and how this
 * state survives restarts and older file formats. InstagramLevels steps the level number and puts
 * the win screen's question to OfferManager without playing, while the review is tested in real
 * play and counted from the log.
 */
#include "framework/services/social/offer_manager.h"

#include "engine/files/disk.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/local_saves.h"
#include "framework/progression/level_manager.h"
#include "tests/support/game_test.h"

namespace Daub {
namespace {

class OfferManagerTest : public GameTest {
protected:
    OfferManagerTest() { options.settings = {"app.instagramId=daub", "links.instagramHost=photos.example"}; }

    // The levels up to `last` at which the win screen would show the Instagram offer.
    static std::vector<int> InstagramLevels(int first, int last) {
        std::vector<int> levels;
        for (int level = first; level <= last; ++level) {
            LevelManager::instance->commonLevelNumber = level;
            if (!OfferManager::instance->ShouldShowInstagramOffer()) continue;
            // Reported as the win screen would, because the level of the next offer depends on
            // where this one was shown.
            OfferManager::instance->OnShowInstagramOffer();
            levels.push_back(level);
        }
        return levels;
    }

    int reviews = 0;
    // Only a line that is exactly this text adds 1. Declared after `reviews`, so the listener is
    // gone before the counter it writes to.
    Log::Listener reviewCounter{[this](Log::Level, std::string_view line) { reviews += line == "In-app review"; }};
};

TEST_F(OfferManagerTest, ANewFileAndOlderOnesAreSavedWithAllFields) {
    Play("enter");
    const std::string path = LocalSaves::Path(OfferManager::SAVE_FILE_NAME);
    // Version 2, then three pairs of a flag byte and a little-endian int: 1 and 4, 1 and 50, 1 and
    // 6.
    EXPECT_EQ(Disk::Current()->ReadFile(path), (Bytes{2, 0, 0, 0, 1, 4, 0, 0, 0, 1, 50, 0, 0, 0, 1, 6, 0, 0, 0}));

    // Version 0 holds the first pair and version 1 the first two; pairs not there take the values
    // of a new file. The first flag turns from 1 to 0 because the rate offer is accepted below,
    // while the stored 9 and 7 stay.
    const std::pair<Bytes, Bytes> cases[] = {
        {{0, 0, 0, 0, 1, 9, 0, 0, 0}, {2, 0, 0, 0, 0, 9, 0, 0, 0, 1, 50, 0, 0, 0, 1, 6, 0, 0, 0}},
        {{1, 0, 0, 0, 1, 9, 0, 0, 0, 0, 7, 0, 0, 0}, {2, 0, 0, 0, 0, 9, 0, 0, 0, 0, 7, 0, 0, 0, 1, 6, 0, 0, 0}},
    };
    for (const auto& [older, rewritten] : cases) {
        Disk::Current()->WriteAtomically(path, older);
        Restart();
        Play("enter");
        OfferManager::instance->OnRateOfferAccepted();
        Play("wait 0.5");
        EXPECT_EQ(Disk::Current()->ReadFile(path), rewritten);
    }
}

TEST_F(OfferManagerTest, TheInstagramOfferKeepsItsScheduleOverARestartUntilItIsAccepted) {
    Play("enter");
    // The second offer comes 15 levels after the first, later ones 50 after the last: 21 + 50 = 71
    // holds although the restart lies between.
    EXPECT_EQ(InstagramLevels(1, 30), (std::vector{6, 21}));
    Restart();
    Play("enter");
    EXPECT_EQ(InstagramLevels(31, 130), (std::vector{71, 121}));
    OfferManager::instance->OnInstagramOfferAccepted();
    EXPECT_TRUE(InstagramLevels(131, 300).empty());
}

TEST_F(OfferManagerTest, AnInstagramOfferFirstSeenLateIsNotRepeated) {
    Play("enter");
    // A first showing at 16 instead of 6 is also the last: up to level 200 no other follows.
    EXPECT_EQ(InstagramLevels(16, 200), std::vector{16});
}

TEST_F(OfferManagerTest, TheReviewWaitsForAStartWithoutAnInterstitialAndComesOnce) {
    Play("enter\nconsole level 3\nwait 7\nenter");
    EventManager::Call<Events::Progression::Start>();
    // Going from level 3 to level 4 brings an interstitial, which holds the review back. The bonus
    // level starts without one, so the review comes there; after the restart it is not asked for
    // again.
    Play("console level 4\nuntil ad interstitial\nwait 1\nenter");
    EXPECT_EQ(reviews, 0);
    Play("console bonus 1\nwait 3");
    EXPECT_EQ(reviews, 1);
    Restart();
    Play("enter\nconsole level 9\nwait 3");
    EXPECT_EQ(reviews, 1);
}

}  // namespace
}  // namespace Daub
