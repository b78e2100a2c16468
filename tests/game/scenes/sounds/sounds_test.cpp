/*
 * Measures the samples of every named sound against common limits on length, peak, offset and
 * loudness, and checks that asking twice for a name gives the same clip.
 */
#include "game/scenes/sounds/sounds.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include <gtest/gtest.h>

#include "engine/audio/signal.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using SoundsTest = EngineTest;

float Peak(std::span<const float> samples) {
    // The projection only decides which sample wins, and max returns that sample with its sign:
    // -0.8 beats 0.5, and the outer abs makes it 0.8.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST_F(SoundsTest, AreShortCleanAndEvenlyLoud) {
    for (const std::string_view name : SoundNames()) {
        SCOPED_TRACE(name);
        const AudioClipPtr clip = SoundClip(name);
        const std::span samples(clip->samples);
        // Stops here for a clip too short for the first and last samples taken below.
        ASSERT_GT(clip->Duration(), 0.05);
        EXPECT_LT(clip->Duration(), 2);
        EXPECT_LT(Peak(samples.first(3)), 0.002F);
        EXPECT_LT(Peak(samples.last(40)), 0.002F);
        EXPECT_LT(Peak(samples), 0.85F);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.002);
        EXPECT_NEAR(MeasureLoudness(*clip), -16, 3.1);
    }
}

TEST_F(SoundsTest, AreMadeOnceAndUnknownNamesAreRefused) {
    EXPECT_EQ(SoundClip("click"), SoundClip("click"));
    EXPECT_THROW(SoundClip("clack"), std::invalid_argument);
}

}  // namespace
}  // namespace Daub
