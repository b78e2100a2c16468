/*
 * Judges filters by counting the cycles of the tone that survives, and loudness by the highest
 * sample.
 */
#include "engine/audio/signal.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/engine/audio/count_cycles.h"

namespace Daub {
namespace {

TEST(Signal, FiltersKeepTheToneInTheirBandAndDropTheOther) {
    struct Case {
        Pass pass;
        float cutoff;
        int survivor;
    };
    for (const auto& [pass, cutoff, survivor] :
         {Case{Pass::LOW, 400, 200}, {Pass::HIGH, 4000, 6000}, {Pass::BAND, 200, 200}}) {
        // Both tones last one second, so the cycles counted match the survivor's frequency in
        // hertz.
        Signal pair = Signal::Tone(Wave::SINE, 200, 1).Add(Signal::Tone(Wave::SINE, 6000, 1));
        const AudioClip clip = pair.Filter(pass, cutoff, 2).ToClip(-12);
        EXPECT_NEAR(CountCycles(clip), survivor, 5);
    }
}

TEST(Signal, LoudnessGivesWayToThePeakCeiling) {
    // Reaching a loudness of 0 would push the peaks too high, so the gain has to stop short, with
    // the highest sample between 0.8 and 0.91.
    const AudioClip clip = Signal::Tone(Wave::TRIANGLE, 1000, 0.2F).Strike(0.001F).ToClip(0);
    EXPECT_LT(std::ranges::max(clip.samples), 0.91F);
    EXPECT_GT(std::ranges::max(clip.samples), 0.8F);
    EXPECT_TRUE(Signal().ToClip(-12).samples.empty());
}

}  // namespace
}  // namespace Daub
