/*
 * Computes playback from the clock instead of counting samples. A marked position and time,
 * together with the pitch, give the current place in the clip, so Mark must run before pitch or
 * looping changes. Stop raises the take, which is how a listener learns of a cut or a restart.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_stage.h"
#include "engine/time/time.h"

namespace Daub {
namespace {

// A sound has to move forward, or it would never end.
constexpr float MIN_PITCH = 0.01F;

}  // namespace

void AudioSource::SetClip(AudioClipPtr value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetPitch(float value) {
    Mark();
    pitch = std::max(MIN_PITCH, value);
}

void AudioSource::SetLooping(bool value) {
    Mark();
    looping = value;
}

void AudioSource::Play() {
    Stop();
    running = IsActiveAndEnabled() && clip && !clip->samples.empty();
    markedPosition = 0;
    markedTime = Time::UnscaledNow();
}

void AudioSource::Stop() {
    running = false;
    ++take;
}

bool AudioSource::IsPlaying() const {
    return running && (looping || Position() < clip->Duration());
}

void AudioSource::OnEnable() {
    running = false;  // the copy of a playing source starts silent
    AudioStage::Current().sources.emplace_back(this);
}

void AudioSource::OnDisable() {
    Stop();
    std::erase_if(AudioStage::Current().sources,
                  [this](const Ref<AudioSource>& source) { return !source || source.Get() == this; });
}

double AudioSource::Position() const {
    // Marked at 1 second with pitch 2, the source stands at 2 seconds half a second later.
    return markedPosition + (Time::UnscaledNow() - markedTime) * pitch;
}

void AudioSource::Mark() {
    running = IsPlaying();
    if (!running) return;
    // Wrapped to the current round: 5 seconds into a looping 2-second clip becomes 1. Turning
    // looping off then lets that round finish.
    markedPosition = std::fmod(Position(), clip->Duration());
    markedTime = Time::UnscaledNow();
}

}  // namespace Daub
