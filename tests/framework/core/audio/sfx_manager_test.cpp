/*
 * Checks sound playback when the sources run out, lookup by named set, and the sound setting. The
 * tests keep the source that Play hands back and look at it again after later calls, since a
 * source outlives the sound it was given for.
 */
#include "framework/core/audio/audio_manager.h"
#include "framework/core/save/preferences.h"
#include "game/scenes/sound_configs.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

class SfxTest : public FrameworkTest {
protected:
    SfxManager& sfx = AudioManager::Sfx();
};

TEST_F(SfxTest, ANinthSoundCutsTheOldestAndALevelStartCutsAll) {
    RestartLevel();
    const PlayingSoundEffect first = sfx.Play("win").value();
    first.SetPitch(2);
    // Counting from 1 leaves room for the sound above, so the loop fills the last free source and
    // the next Play has to take the oldest.
    for (int i = 1; i < SfxManager::SOURCE_COUNT; ++i) EXPECT_NE(sfx.Play("click")->source, first.source);
    EXPECT_EQ(sfx.Play("win")->source, first.source);
    // The pitch of 2 set on the cut sound must not carry over to its successor.
    EXPECT_EQ(first.source->Pitch(), 1);

    RunFor(0.5);
    EXPECT_TRUE(first.source->IsPlaying());
    RestartLevel();
    EXPECT_FALSE(first.source->IsPlaying());
}

TEST_F(SfxTest, SoundsAreFoundOnlyInTheirOwnSet) {
    EXPECT_FALSE(sfx.Play("game", "kick"));
    sfx.AddConfig(GameSfxConfig());
    sfx.AddConfig(ChestRoomSfxConfig());
    EXPECT_TRUE(sfx.Play("game", "kick"));
    EXPECT_FALSE(sfx.Play("kick"));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("kick")));
}

TEST_F(SfxTest, TheSettingSilencesNewAndRingingSounds) {
    const PlayingSoundEffect ringing = sfx.Play("win").value();
    EXPECT_EQ(ringing.source->volume, 0.5F);
    Preferences::instance->SetSound(false);
    EXPECT_EQ(sfx.Play("click")->source->volume, 0);
    // A sound that already rings is muted through its mixer group, looked at after a step.
    Step();
    EXPECT_EQ(ringing.source->mixerGroup->Gain(), 0);
}

}  // namespace

}  // namespace Daub
