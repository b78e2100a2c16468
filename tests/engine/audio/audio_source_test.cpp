/*
 * Drives an audio source by its clock, and through a loopback device whose output is measured. The
 * first fixture sets up a one-second tone and asks only whether the source is playing. The second
 * adds an output and its device, and judges pitch by counting cycles and volume by loudness.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_stage.h"
#include "engine/audio/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "tests/engine/audio/count_cycles.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() { source.SetClip(std::make_shared<AudioClip>(Signal::Tone(Wave::SINE, 1000, 1).ToClip(-12))); }

    SceneObject& object = SceneObject::Create("Speaker");
    AudioSource& source = object.Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysByTheUnscaledClockAtItsPitch) {
    Time::SetScale(0);
    source.Play();
    RunFor(0.5);
    source.SetPitch(2);
    // At double pitch 0.2 seconds take the position from 0.5 to 0.9, and the next 0.1 would take
    // it to 1.1, past the end of the clip.
    RunFor(0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(0.1F);
    source.SetLooping(true);
    EXPECT_FALSE(source.IsPlaying()) << "an ended sound stays ended";
}

TEST_F(AudioSourceTest, ALoopPlaysItsLastRoundToTheEnd) {
    source.SetLooping(true);
    source.Play();
    // Stops halfway through the third round, which ends at 3.0. The checks below fall at 2.9 and
    // 3.1.
    RunFor(2.5);
    source.SetLooping(false);
    RunFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, IsSilentWhileInactiveOrWithoutAClip) {
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    object.SetActive(true);
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

class AudioOutputTest : public AudioSourceTest {
protected:
    // A tenth of a second of what comes out, once any change has faded in.
    AudioClip Listen() {
        output.Update();
        device.Render(0.05);
        return device.Render(0.1);
    }
    bool IsHeard() { return MeasureLoudness(Listen()) > -70; }

    // The reference is taken before the device moves into the output, so these three must keep
    // their order.
    std::unique_ptr<AudioDevice> loopback = AudioDevice::OpenLoopback();
    AudioDevice& device = *loopback;
    AudioOutput output{std::move(loopback)};
};

TEST_F(AudioOutputTest, PitchVolumeAndTheMixerGroupReachTheDevice) {
    AudioStage::Current().Preload(source.Clip());
    source.mixerGroup = std::make_shared<MixerGroup>("Volume");
    source.Play();
    const AudioClip plain = Listen();
    EXPECT_NEAR(CountCycles(plain), 100, 1);
    EXPECT_NEAR(MeasureLoudness(plain), -12, 3);

    source.SetPitch(1.5F);
    source.volume = 0.5F;
    source.mixerGroup->SetParameter("Volume", -10);
    const AudioClip changed = Listen();
    EXPECT_NEAR(CountCycles(changed), 150, 1);
    // Half the volume is about -6 dB and the group adds -10, hence 16 below the plain tone.
    EXPECT_NEAR(MeasureLoudness(changed), MeasureLoudness(plain) - 16, 0.3);

    source.mixerGroup->SetParameter("Volume", -80);
    EXPECT_FALSE(IsHeard());
    EXPECT_THROW(source.mixerGroup->SetParameter("Treble", 0), std::invalid_argument);
}

TEST_F(AudioOutputTest, PausingStoppingAndDestroyingSilenceIt) {
    source.Play();
    EXPECT_TRUE(IsHeard());
    engine.SetPaused(true);
    EXPECT_FALSE(IsHeard());
    engine.SetPaused(false);
    EXPECT_TRUE(IsHeard());

    source.Stop();
    EXPECT_FALSE(IsHeard());
    source.Play();
    EXPECT_TRUE(IsHeard());
    object.DestroyNow();
    EXPECT_FALSE(IsHeard());
}

TEST_F(AudioOutputTest, ASoundRingsOutOnADeviceThatLagsAndIsNotRepeatedAfterAPause) {
    source.Play();
    output.Update();
    // The source's one second is over by its own clock, but the test has not made the device
    // render meanwhile, so the sound is still due.
    RunFor(1.1);
    EXPECT_TRUE(IsHeard());

    // Uses up what is left of the clip, so that anything heard after the pause would be a repeat.
    device.Render(1);
    engine.SetPaused(true);
    output.Update();
    engine.SetPaused(false);
    EXPECT_FALSE(IsHeard());
}

}  // namespace
}  // namespace Daub
