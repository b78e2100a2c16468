// Plays one clip at a time, the same from wherever it stands. It keeps its place in the clip by the unscaled frame
// clock and never asks a device, so a run goes the same way whether or not an AudioOutput makes it heard.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_group.h"
#include "engine/scene/component.h"

namespace Daub {

class AudioSource : public Component {
public:
    float volume = 1;
    // Optional.
    std::shared_ptr<MixerGroup> mixerGroup;

    const AudioClipPtr& Clip() const { return clip; }
    // Stops what is playing.
    void SetClip(AudioClipPtr value);

    float Pitch() const { return pitch; }
    // Also the speed: at 2 a clip is an octave higher and half as long. Applies to the sound that is playing.
    void SetPitch(float value);

    bool IsLooping() const { return looping; }
    void SetLooping(bool value);

    // Starts the clip from its beginning. Does nothing without a clip, or unless the source is active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Goes up whenever the sound in progress is to be cut short, which it is not by merely reaching its end.
    unsigned Take() const { return take; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Seconds into the clip, not wrapped by looping.
    double Position() const;
    // Books the progress made so far, ahead of a change to how it is counted.
    void Mark();

    AudioClipPtr clip;
    float pitch = 1;
    bool looping = false;
    bool running = false;
    unsigned take = 0;
    double markedPosition = 0;
    double markedTime = 0;
};

}  // namespace Daub
