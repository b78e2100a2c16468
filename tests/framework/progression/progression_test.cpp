/*
 * Checks how levels follow each other and how gems, score and challenges are counted and saved.
 * The first tests call the level order, the configuration and the score formula directly.
 * ProgressionTest spawns the four managers without the full game, sends them events and records
 * the level that is loaded next. Saves are compared byte by byte, and writing a file followed by a
 * reload event stands for a new start. The last test uses the console and keys of a running game.
 */
#include <climits>
#include <set>

#include "engine/core/startup_error.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/message_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/gem_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/progression/score_manager.h"
#include "tests/support/framework_test.h"
#include "tests/support/game_test.h"
#include "tests/support/save_bytes.h"

namespace Daub {
namespace {

using namespace Events::Progression;

TEST(LevelOrder, PastTheCatalogueEveryRepeatableMazeComesOnceARound) {
    const LevelOrder order(
        {.commonLevelCount = 60, .bonusLevelCount = 10, .uniqueLevels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    const auto common = [&order](int number) { return order.CatalogueNumber(LevelType::COMMON, number); };
    std::set<int> round;
    // Ten of the 60 mazes are unique, so 11 to 60 repeat. The 50 numbers from 61 to 110 must meet
    // each of them once, and a set of 50 values proves that none came twice.
    for (int number = 61; number <= 110; ++number) round.insert(common(number));
    EXPECT_EQ(round.size(), 50U);
    EXPECT_EQ(*round.begin(), 11);
    EXPECT_EQ(common(60), 60);
    EXPECT_EQ(common(111), common(61));
    // A round is 50 long: INT_MAX - 61 leaves 36 when divided by 50, and 61 + 36 = 97.
    EXPECT_EQ(common(INT_MAX), common(97));
    EXPECT_EQ(order.CatalogueNumber(LevelType::BONUS, 10), 10);
    EXPECT_EQ(order.CatalogueNumber(LevelType::BONUS, 23), 3);

    for (int count = 3; count <= 60; ++count) {
        // The first repeated maze must not be the one just played at the end of the catalogue.
        EXPECT_NE(LevelOrder({.commonLevelCount = count}).CatalogueNumber(LevelType::COMMON, count + 1), count);
    }
}

TEST(ProgressionConfig, OneThatCouldNotBePlayedStopsTheStart) {
    for (const char* setting : {"commonLevelCount=61", "commonLevelCount=10", "commonLevelCount=11",
                                "uniqueLevels=[2,2]", "maxLevelsPerBonus=2"}) {
        const TempDir data;
        const Engine engine({.dataDir = data.Path(), .settings = {std::string("progression.") + setting}});
        // The engine is built outside the check and must accept the setting. The error has to come
        // when the configuration is read.
        EXPECT_THROW(Config<ProgressionConfig>(), StartupError) << setting;
    }
}

TEST(ScoreMultiplier, GrowsEverMoreSlowly) {
    // From level 200 on, the cases fit level / 10 + 40: 1000 gives 140 and INT_MAX gives 214748364
    // + 40, which still fits an int.
    const std::vector<std::pair<int, int>> cases{{0, 0},   {1, 1},    {11, 10},  {12, 11},    {30, 20},
                                                 {60, 30}, {100, 40}, {200, 60}, {1000, 140}, {INT_MAX, 214748404}};
    for (const auto& [level, multiplier] : cases) EXPECT_EQ(ScoreManager::CalculateScoreMultiplier(level), multiplier);
}

// A bonus level falls due after exactly two wins.
class ProgressionTest : public FrameworkTest {
protected:
    ProgressionTest() : FrameworkTest({"progression.minLevelsPerBonus=2", "progression.maxLevelsPerBonus=2"}) {
        // The managers are members, so they are already spawned when this body runs the queue.
        RunLoadingQueue();
        EventManager::AddListener<LoadLevel>(&listener, [this](const LoadLevel& level) {
            // The letter is picked by the value of the enum, so its order must stay common, bonus,
            // challenge.
            loaded = "CBX"[static_cast<int>(level.levelType)] + std::to_string(level.levelNumber);
        });
    }

    // "C1" for common level 1, "B1" for a bonus level and "X1" for a challenge.
    std::string Next() {
        // The listener fills in the name while the level restarts. If no level were loaded, the
        // previous name would be returned.
        RestartLevel();
        return loaded;
    }
    static void WinLevel() { EventManager::Call(Win(0, false, 0)); }
    std::string WinAndNext() {
        WinLevel();
        return Next();
    }
    static void ReloadWith(std::string_view file, const Bytes& content) {
        PutSaveFile(file, content);
        // Makes the managers read their files again, which replaces what they held in memory.
        EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    }

    LevelManager& levels = Spawn<LevelManager>();
    GemManager& gems = Spawn<GemManager>();
    ScoreManager& score = Spawn<ScoreManager>();
    ChallengesManager& challenges = Spawn<ChallengesManager>();
    Tracked listener;
    std::string loaded;
};

TEST_F(ProgressionTest, ABonusFollowsARunOfWinsUnlessTheChestRoomOrAFailHoldsItBack) {
    EXPECT_EQ(Next(), "C1");
    EXPECT_EQ(WinAndNext(), "C2");
    EXPECT_EQ(WinAndNext(), "B1");
    EXPECT_EQ(Next(), "B1");
    EXPECT_EQ(WinAndNext(), "C3");
    EXPECT_EQ(WinAndNext(), "C4");

    WinLevel();
    // The second win in a row has made a bonus due, but closing the chest room puts a common level
    // first.
    levels.OnChestRoomJustClosed();
    EXPECT_EQ(Next(), "C5");
    EventManager::Call(Fail(40, true));
    EventManager::Call(Fail(20, true));
    EXPECT_EQ(Next(), "C5");
    // The file keeps the better of the two fails, 40, and the next win sets it back to 0.
    EXPECT_EQ(SaveFile("progress.bin"), SaveBytes(0, 5, 40, 2));
    EXPECT_EQ(WinAndNext(), "B2");
    EXPECT_EQ(SaveFile("progress.bin"), SaveBytes(0, 6, 0, 2));
}

TEST_F(ProgressionTest, DamagedNumbersStayPlayable) {
    ReloadWith("progress.bin", SaveBytes(0, -7, 0, 0));
    EXPECT_EQ(Next(), "C1");
    EXPECT_EQ(levels.bonusLevelNumber, 1);
    ReloadWith("progress.bin", SaveBytes(0, INT_MAX, 0, 1));
    // One more win must leave the number at its limit, as adding to INT_MAX would overflow.
    WinLevel();
    EXPECT_EQ(levels.commonLevelNumber, INT_MAX);

    ReloadWith("gems.bin", SaveBytes(0, -5));
    EXPECT_EQ(gems.gemCount, 0);
    EventManager::Call(AddGems(INT_MAX));
    EventManager::Call(AddGems(10));
    // INT_MIN has no positive counterpart in an int, so it can't simply be negated. The balance
    // must not change.
    EventManager::Call(SpendGems(INT_MIN));
    EXPECT_EQ(gems.gemCount, INT_MAX);
}

TEST_F(ProgressionTest, SingleGemsWaitForTheNextSaveAndTheWalletNeverOverdraws) {
    EventManager::Call(AddGems(25));
    for (int i = 0; i < 3; ++i) EventManager::Call(AddGems(1));
    EXPECT_EQ(gems.currentLevelGemsCollected, 3);
    // The 25 gems were saved at once, while the three single ones are only in memory until the
    // win.
    EXPECT_EQ(SaveFile("gems.bin"), SaveBytes(0, 25));
    WinLevel();
    // One gem more than the balance of 28, so the whole purchase is refused and nothing is taken.
    EventManager::Call(SpendGems(29));
    EXPECT_EQ(SaveFile("gems.bin"), SaveBytes(0, 28));

    const std::vector<std::pair<const char*, int>> commands{
        {"addgems -7", 35}, {"setgems 30", 30}, {"spendgems 500", 0}, {"setgems 9", 9}, {"setgems -5", 0}};
    for (const auto& [command, balance] : commands) {
        DebugConsole::Execute(command);
        EXPECT_EQ(SaveFile("gems.bin"), SaveBytes(0, balance)) << command;
    }
}

// A kill while paused keeps what the disk held; a new start reads it as a reload does.
TEST_F(ProgressionTest, ABonusLevelPlayedAgainAfterAPauseAndAKillPaysOnlyTheGemsNotYetPaid) {
    const auto play = [](int pickUps) {
        EventManager::Call<Start>();
        for (int i = 0; i < pickUps; ++i) EventManager::Call(AddGems(1));
    };
    const auto pauseAndKill = [this] {
        // Pausing writes the files, and the reload then drops everything that is only in memory,
        // as a kill would.
        engine.SetPaused(true);
        engine.SetPaused(false);
        EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
        EXPECT_EQ(Next(), "B1");
    };
    Next();
    WinAndNext();
    EXPECT_EQ(WinAndNext(), "B1");
    play(4);
    pauseAndKill();
    EXPECT_EQ(gems.gemCount, 4);
    // Records that bonus level 1 has already paid 4 gems.
    EXPECT_EQ(SaveFile("bonus-gems.bin"), SaveBytes(0, 1, 4));

    play(3);
    pauseAndKill();
    // The three gems picked up this time are covered by the 4 already paid, so the balance stays.
    EXPECT_EQ(gems.gemCount, 4);
    EXPECT_EQ(SaveFile("bonus-gems.bin"), SaveBytes(0, 1, 4));

    play(10);
    EXPECT_EQ(gems.currentLevelGemsCollected, 10);
    // Only the 6 gems beyond the first 4 are new: 4 + 6 = 10. The win then clears the record.
    EXPECT_EQ(gems.gemCount, 10);
    WinLevel();
    EXPECT_EQ(SaveFile("gems.bin"), SaveBytes(0, 10));
    EXPECT_EQ(SaveFile("bonus-gems.bin"), SaveBytes(0, 0, 0));
}

TEST_F(ProgressionTest, AFailSetsTheScoreAsideUntilTheReviveAndChallengesLeaveItAlone) {
    ReloadWith("progress.bin", SaveBytes(0, 12, 0, 1));
    EventManager::Call<Start>();
    EventManager::Call(AddScore(10));
    EventManager::Call(Fail(0, true));
    EXPECT_TRUE(score.IsHighscore());
    // Level 12 has a multiplier of 11, so 10 points become 110. The fail saves the running score
    // as 0 and 110 as the best.
    EXPECT_EQ(SaveFile("score.bin"), SaveBytes(0, 0, 110));
    EventManager::Call<Revive>();
    EXPECT_FALSE(score.IsHighscore());

    challenges.StartChallenge(0);
    EventManager::Call(AddScore(10));
    EventManager::Call(Fail(0, true));
    // The revive brought the 110 back, and the 10 points scored in the challenge changed neither
    // number.
    EXPECT_EQ(SaveFile("score.bin"), SaveBytes(0, 110, 110));
}

TEST_F(ProgressionTest, AChallengeGoesBeforeADueBonusAndLastsUntilItsTryIsOver) {
    Next();
    WinAndNext();
    WinLevel();
    challenges.StartChallenge(0);
    EXPECT_EQ(Next(), "X1");
    EXPECT_EQ(Next(), "X1");
    EXPECT_TRUE(MessageManager::AskBool("IsChallengeLevel"));
    EXPECT_TRUE(challenges.IsChallengeLocked(1));

    EventManager::Call(Fail(0, true));
    // A revive continues the same try, so the win after it still finishes the challenge.
    EventManager::Call<Revive>();
    WinLevel();
    EXPECT_TRUE(challenges.WasCurrentChallengeFinishedForFirstTime());
    EXPECT_FALSE(challenges.IsChallengeLocked(1));
    EXPECT_TRUE(challenges.IsChallengeLocked(2));
    // The bonus earned before the challenge is still due. The win in the challenge did not count
    // as a common level, so the number stays at 3.
    EXPECT_EQ(Next(), "B1");
    EXPECT_EQ(challenges.GetActiveChallengeNumber(), 0);
    EXPECT_EQ(levels.commonLevelNumber, 3);

    Bytes expected = SaveBytes(1, 15, true);
    // Fifteen challenges have two flags each. The first of the 30 is set, resize adds the other 29
    // as zeros, and the final 1 says that a challenge has been played.
    expected.resize(expected.size() + 29);
    expected.push_back(1);
    EXPECT_EQ(SaveFile("challenges.bin"), expected);
}

TEST_F(ProgressionTest, ChallengeFilesOfAnyLengthAreReadInOrder) {
    Bytes sixteen = SaveBytes(1, 16);
    // One pair of flags more than there are challenges. The extra pair must be read past, or one
    // of its ones would be taken for the final flag, which is 0.
    sixteen.insert(sixteen.end(), 32, 1);
    sixteen.push_back(0);
    ReloadWith("challenges.bin", sixteen);
    EXPECT_FALSE(challenges.IsChallengeLocked(14));
    EXPECT_FALSE(challenges.IsVideoLocked(14));
    EXPECT_FALSE(challenges.hasPlayedAnyChallenge);

    // The flags come in pairs, finished and then video. Both challenges are finished here, which
    // opens index 2; the file has no entry for that one, so it still waits for its video.
    ReloadWith("challenges.bin", SaveBytes(1, 2, true, false, true, false, true));
    EXPECT_FALSE(challenges.IsChallengeLocked(2));
    EXPECT_TRUE(challenges.IsVideoLocked(2));
    EXPECT_TRUE(challenges.IsChallengeLocked(3));
    EXPECT_TRUE(challenges.hasPlayedAnyChallenge);

    // With 0 instead of 1 as the first number, the flags finish no challenge. What the previous
    // file had opened is locked again, and no error is logged.
    ReloadWith("challenges.bin", SaveBytes(0, 1, true, true, true));
    EXPECT_TRUE(challenges.IsChallengeLocked(1));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

using ProgressionConsoleTest = GameTest;

TEST_F(ProgressionConsoleTest, NumbersOutOfRangeAreRefusedAndTheKeysStepThroughLevels) {
    Play("enter");
    // Challenges are numbered from 0 here, so 14 is the last and 15 is refused.
    for (const char* line : {"level 0", "bonus -1", "challenge 15", "challenge -1", "env 6", "env -1"}) {
        EXPECT_FALSE(DebugConsole::Execute(line)) << line;
    }
    log.errors.clear();
    Play("key RightBracket\nenter");
    EXPECT_EQ(Number("level"), 2);
    // Two steps back from level 2 end at 1, because the key does not go below the first level.
    Play("key LeftBracket\nenter\nkey LeftBracket\nenter");
    EXPECT_EQ(Number("level"), 1);
}

}  // namespace
}  // namespace Daub
