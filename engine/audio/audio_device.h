// An OpenAL device with its context, and the voices that play on it. Only one is open at a time.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/audio/audio_clip.h"

namespace Daub {

class AudioDevice {
public:
    // Plays one clip at a time. Must not outlive its device.
    class Voice {
    public:
        Voice();
        Voice(const Voice&) = delete;
        Voice& operator=(const Voice&) = delete;
        ~Voice();

        void Tune(float gain, float pitch, bool looping) const;
        void Play(unsigned buffer) const;
        void Stop() const;
        // A voice that has ended stays ended.
        void SetPaused(bool paused) const;

    private:
        unsigned id = 0;
    };

    // Keeps the sound libraries from writing a dozen lines of their own about a missing device, unless ALSOFT_LOGLEVEL
    // asks for them. It changes the environment, so call it before there are other threads.
    static void SilenceLibraryMessages();

    // The system's default output, or nothing when there is none. Can take long, and may be called on any thread.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    // A device that plays only as far as `Render` asks, into memory.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles);
    ~AudioDevice();

    // The device's copy of the clip, made on first use and kept.
    unsigned BufferFor(const AudioClipPtr& clip);
    // Lets the mixer sleep.
    void SetSuspended(bool suspended);
    // The next stretch of a loopback device's sound.
    AudioClip Render(double seconds);

private:
    std::unique_ptr<Handles> handles;
    std::unordered_map<AudioClipPtr, unsigned> buffers;
};

}  // namespace Daub
