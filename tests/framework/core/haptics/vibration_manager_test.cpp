/*
 * Checks that effects requested before the manager is loaded, or while the setting is off, never
 * show up among the recorded vibrations, so only the three from the first round of the loop
 * remain.
 */
#include "framework/core/haptics/vibration_manager.h"

#include "framework/core/save/preferences.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using VibrationTest = FrameworkTest;

TEST_F(VibrationTest, EffectsFollowTheSettingAndTheDevice) {
    VibrationManager::Selection();
    haptics->sdkVersion = 25;
    Load<VibrationManager>();
    for (const bool on : {true, false}) {
        Preferences::instance->SetVibration(on);
        VibrationManager::Selection();
        VibrationManager::Fail();
        VibrationManager::Win();
    }
    EXPECT_THAT(haptics->vibrations, testing::ElementsAre("30 ms at 25", "30 ms at 127", "waveform of 1465 ms"));
}

}  // namespace

}  // namespace Daub
