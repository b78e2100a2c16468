/*
 * Checks the counters for gems and keys against what flies towards them. The amount owned changes
 * at once, while the number shown waits for a particle to arrive or for a time limit. Tests raise
 * the amount with Pay and launch particles with Fly, two separate events, so that either can
 * happen without the other. The fixture starts the game before it listens, and arrivals then
 * counts the gems absorbed over the whole test.
 */
#include "engine/particles/particle_system.h"
#include "framework/chest_room/chest_room_events.h"
#include "framework/core/events/event_manager.h"
#include "framework/progression/progression_events.h"
#include "tests/support/hud_test.h"

namespace Daub {
namespace {

class InventoryTest : public HudTest {
protected:
    void SetUp() override {
        options.settings.emplace_back("chest_room.keyProbabilities=[]");
        Play("enter");
        EventManager::AddListener<Events::UI::GemParticleAbsorbed>(&listener, [this] { ++arrivals; });
    }
    // Waits first and then reads the label, so successive calls add up: 1.8 and then 1.1 seconds
    // read the counter 2.9 seconds after the gain.
    int GemsShownAfter(double seconds) { return std::stoi(Play(fmt::format("wait {}\ntext Gems/Text", seconds))); }
    static void Pay(int count) { EventManager::Call(Events::Progression::AddGems{count}); }
    static void Fly(int count) { EventManager::Call(Events::UI::AddGemParticlesWorld{{0, -10, 0}, count}); }

    Tracked listener;
    int arrivals = 0;
};

// With gems in flight the counter stays at 0 until the first arrives, then rolls through values
// between 0 and 250. The second gain has no gems flying, so nothing arrives to release it: it
// still reads 250 after 1.8 seconds and 275 after 2.9.
TEST_F(InventoryTest, AGainWaitsForItsFirstFlyingGemOrTwoSeconds) {
    Pay(250);
    Fly(31);
    EXPECT_EQ(GemsShownAfter(0.3), 0);
    Game().Until([this] { return arrivals > 0; }, "a gem arrives", 1.2);
    const int rolling = GemsShownAfter(0.2);
    EXPECT_TRUE(rolling > 0 && rolling < 250) << rolling;
    EXPECT_EQ(GemsShownAfter(0.6), 250);
    Play("wait 1");
    EXPECT_EQ(arrivals, 31);

    Pay(25);
    EXPECT_EQ(GemsShownAfter(1.8), 250);
    EXPECT_EQ(GemsShownAfter(1.1), 275);
}

TEST_F(InventoryTest, SingleGemsAndLossesShowWithoutWaiting) {
    Pay(1);
    EXPECT_EQ(GemsShownAfter(0.05), 1);
    // A number this long shows that the counter keeps every digit: 1 + 123456789 - 51 = 123456739.
    // A float could not hold it exactly.
    Pay(123456789);
    Play("wait 0.1\nconsole spendgems 51");
    EXPECT_EQ(GemsShownAfter(0.5), 123456739);
}

TEST_F(InventoryTest, ALevelStartInTheMiddleOfAPopLeavesTheCounterItsSize) {
    Play("console level 2\nwait 0.2");
    // This gain starts the label's pop, and entering the level interrupts it. If the next pop took
    // the half-grown size as its resting size, the label would stay too large.
    Pay(1);
    Play("enter");
    Pay(1);
    Play("wait 0.5");
    EXPECT_EQ(ObjectView::Require("Inventory/Gems/Text").LocalScale(), Vec3(1));
}

// Bursts 0.1 seconds apart are all in the air together, so four bursts need four particle systems.
// The second round finds them idle and must add none, while arrivals runs on from 40 to 80.
TEST_F(InventoryTest, OverlappingBurstsGrowThePoolWhichIsThenReused) {
    for (int round = 1; round <= 2; ++round) {
        for (int burst = 0; burst < 4; ++burst) {
            Fly(10);
            Play("wait 0.1");
        }
        Play("wait 3");
        EXPECT_EQ(arrivals, 40 * round);
        EXPECT_EQ(ObjectView::Require("GemParticleSystems").ChildCount(), 4);
    }
}

TEST_F(InventoryTest, AKeyIsCountedWhenItHasFlownToTheCounter) {
    ASSERT_TRUE(IsShown("Key"));
    Play("tap 0.5 0.5\nconsole win\nwait 0.1");
    // The key is owned as soon as the level is won, but the counter reads 0/3 until the key has
    // flown there.
    EXPECT_EQ(Number("keys"), 1);
    EXPECT_EQ(Play("text Inventory/Keys/Text"), "0/3");
    EXPECT_EQ(Play("wait 1.5\ntext Inventory/Keys/Text"), "1/3");
}

TEST_F(InventoryTest, KeysThatArriveInOneFrameAreEachAnnounced) {
    std::vector<int> announced;
    EventManager::AddListener<Events::ChestRoom::KeyCountChanged>(
        &listener,
        [&announced](const Events::ChestRoom::KeyCountChanged& keys) { announced.push_back(keys.keyCount); });
    // Above the counter, where a key has arrived as soon as it is seen.
    SceneObject& flyers = ObjectView::Require("KeyParticles");
    flyers.SetPosition(ObjectView::Require("KeyForceField").Position() + Vec3(0, 50, 0));
    flyers.Get<ParticleSystem>().Emit(2);
    Play("wait 0.1");
    // Two particles bring two announcements, even within one frame. Both carry 0, because the
    // particles were emitted by hand and no key was earned.
    EXPECT_EQ(announced, (std::vector{0, 0}));
}

}  // namespace
}  // namespace Daub
