/*
 * Mirrors the stage's audio sources onto device voices, one channel per source, by comparing
 * states once a frame. Data flows one way: sources are read and never told anything. Until the
 * device has opened, Update returns early and the sources run on unheard. The channels are
 * declared after the device, so their voices are destroyed before it.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_stage.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace Daub {

AudioOutput::AudioOutput() : opening(std::async(std::launch::async, AudioDevice::OpenSpeakers)) {}

AudioOutput::AudioOutput(std::unique_ptr<AudioDevice> openDevice) : device(std::move(openDevice)) {}

void AudioOutput::Update() {
    if (!HasDevice()) return;
    FollowPause();
    if (paused) return;

    AudioStage& stage = AudioStage::Current();
    for (const AudioClipPtr& clip : stage.preloadedClips) device->BufferFor(clip);
    stage.preloadedClips.clear();

    // Removing a channel destroys its voice, which also silences a sound still ringing out.
    channels.remove_if([](const Channel& channel) { return !channel.source || !channel.source->IsActiveAndEnabled(); });
    for (const Ref<AudioSource>& source : stage.sources) {
        if (source) Follow(ChannelOf(source));
    }
}

bool AudioOutput::HasDevice() {
    // Polls without blocking. `get` leaves the future invalid, so the result is taken, and a
    // missing device logged, just once.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        device = opening.get();
        if (!device) Log::Info("There is no sound device; playing in silence");
    }
    return device != nullptr;
}

void AudioOutput::FollowPause() {
    if (paused == Engine::IsPaused()) return;
    // Reached only when the two states differ, so flipping the flag makes them equal.
    paused = !paused;
    for (const Channel& channel : channels) channel.voice.SetPaused(paused);
    device->SetSuspended(paused);
}

AudioOutput::Channel& AudioOutput::ChannelOf(const Ref<AudioSource>& source) {
    const auto known = std::ranges::find(channels, source, &Channel::source);
    if (known != channels.end()) return *known;
    channels.emplace_back().source = source;
    return channels.back();
}

// The device runs a little behind the frame clock, so a sound that has merely ended is left to ring out.
void AudioOutput::Follow(Channel& channel) {
    const AudioSource& source = *channel.source;
    // A changed take means the old sound was cut. A new channel starts at take 0 and Play raises
    // the source's take, so a sound begun before the channel existed is still started, from the
    // clip's beginning.
    const bool cut = std::exchange(channel.take, source.Take()) != source.Take();
    if (cut) channel.voice.Stop();

    const bool playing = source.IsPlaying();
    const float groupGain = source.mixerGroup ? source.mixerGroup->Gain() : 1;
    // Tuned even after the source has ended, so the tail follows volume changes; looping is then
    // off and the voice can finish.
    channel.voice.Tune(source.volume * groupGain, source.Pitch(), playing && source.IsLooping());
    if (cut && playing) channel.voice.Play(device->BufferFor(source.Clip()));
}

}  // namespace Daub
