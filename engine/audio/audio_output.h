// Makes the run's audio sources heard. It only listens to them: without an output, or without a sound device, the game
// runs just the same in silence.
#pragma once

#include <future>
#include <list>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/ref.h"

namespace Daub {

class AudioSource;

class AudioOutput {
public:
    // Opens the system's sound device on another thread, so that start-up does not wait for it.
    AudioOutput();
    explicit AudioOutput(std::unique_ptr<AudioDevice> openDevice);

    // Call after every frame's update, and after Engine::SetPaused: nothing is heard while the app is paused.
    void Update();

private:
    struct Channel {
        Ref<AudioSource> source;
        unsigned take = 0;
        AudioDevice::Voice voice;
    };

    bool HasDevice();
    void FollowPause();
    Channel& ChannelOf(const Ref<AudioSource>& source);
    void Follow(Channel& channel);

    std::future<std::unique_ptr<AudioDevice>> opening;
    std::unique_ptr<AudioDevice> device;
    std::list<Channel> channels;
    bool paused = false;
};

}  // namespace Daub
