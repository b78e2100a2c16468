/*
 * Checks how AbTest picks a variant for a new player, keeps one saved earlier and turns down
 * faulty definitions. The fixture defines one test, speed, in which slow has probability 0, so a
 * new player is certain to get fast. Initialize makes the choice and the next RestartLevel reports
 * it.
 */
#include "framework/core/save/binary_writer.h"
#include "framework/services/ab_test/ab_test.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;

class AbAssignmentTest : public FrameworkTest {
protected:
    AbAssignmentTest()
        : FrameworkTest({"ab_test.test2.key=speed", "ab_test.test2.defaultIndexForNonParticipants=0",
                         R"(ab_test.test2.values=[{"variant":"slow","probability":0,"id":1},)"
                         R"({"variant":"fast","probability":5,"id":3}])"}) {}

    // The old layout starts with 0 and a string that is skipped, then a count and pairs of key and
    // variant.
    static void PutOldFile(const std::string& variant) {
        BinaryWriter file;
        file.WriteInt(0);
        file.WriteString("ignored");
        file.WriteInt(1);
        file.WriteString("speed");
        file.WriteString(variant);
        PutSaveFile(AbTest::SAVE_FILE_NAME, file.Data());
    }
};

TEST_F(AbAssignmentTest, ANewPlayerIsAssignedTaggedAndReportedOnce) {
    auto& abTest = Load<AbTest>();
    RestartLevel();
    EXPECT_FALSE(abTest.GetVariant("speed"));
    abTest.Initialize();
    RestartLevel();
    RestartLevel();
    EXPECT_THAT(analytics->events, ElementsAre("dimension2 Group_03", "ABTest:01_speed:03_fast 1"));
    EXPECT_EQ(SaveFile(AbTest::SAVE_FILE_NAME),
              Bytes({1, 0, 0, 0, 1, 0, 0, 0, 5, 's', 'p', 'e', 'e', 'd', 4, 'f', 'a', 's', 't', 1}));
}

TEST_F(AbAssignmentTest, AnEarlierPlayerKeepsAVariantOrGetsTheDefaultUnreported) {
    auto& abTest = Load<AbTest>();
    // A saved variant that no longer exists falls back to index 0, slow.
    for (const auto& [saved, expected] : {std::pair{"fast", "fast"}, {"removed", "slow"}}) {
        PutOldFile(saved);
        abTest.Initialize();
        RestartLevel();
        EXPECT_EQ(abTest.GetVariant("speed"), expected);
    }
    EXPECT_TRUE(analytics->events.empty());
}

TEST(AbTestRules, AFaultyTestIsInactive) {
    // Among the faults are ids outside 1 to 20, a default index past the only variant and an id
    // used twice.
    const AbTest::Test faulty[] = {
        {"", {{"a", 1, 1}}},          {"k", {}},
        {"k", {{"a", 1, 0}}},         {"k", {{"a", 1, 21}}},
        {"k", {{"", 1, 1}}},          {"k", {{"a", 1, 1}}, 1},
        {"k", {{"a", 1, 1}}, -1, -2}, {"k", {{"a", 1, 2}, {"b", 1, 2}}},
    };
    for (const AbTest::Test& test : faulty) EXPECT_FALSE(test.CheckValidity()) << &test - faulty;
}

}  // namespace
}  // namespace Daub
