/*
 * Wraps OpenAL so that the rest of the engine deals in clips and voices. Opening either kind of
 * device goes through Adopt, which creates a context and makes it current; voices and buffers then
 * belong to that current context and need no device argument. BufferFor uploads a clip once, and a
 * Voice plays the resulting buffer. Voices must be destroyed before the device, which deletes its
 * buffers, lets go of the context and then closes everything.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

namespace Daub {

// Members are destroyed in reverse order, so the context goes before the device it was created on.
struct AudioDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    bool loopback = false;
};

namespace {

// Head-related filtering would only colour sounds that have no place.
constexpr ALCint SPEAKER_ATTRIBUTES[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// Matches AudioClip's own format, mono floats at its sample rate, so that Render can write
// straight into a clip's samples.
constexpr ALCint LOOPBACK_ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_MONO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          AudioClip::SAMPLE_RATE,
                                          0};

// The signature, variadic part included, has to match ALSA's error handler type, since the pointer
// is installed through a cast.
void DropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Takes ownership of the device, and returns nothing if any step fails. The handles own what has
// been opened so far, so an early return closes it again.
std::unique_ptr<AudioDevice> Adopt(ALCdevice* device, bool loopback) {
    if (!device) return nullptr;
    auto handles = std::make_unique<AudioDevice::Handles>();
    handles->device.reset(device);
    handles->context.reset(alcCreateContext(device, loopback ? LOOPBACK_ATTRIBUTES : SPEAKER_ATTRIBUTES));
    handles->loopback = loopback;
    if (!handles->context || !alcMakeContextCurrent(handles->context.get())) return nullptr;
    return std::make_unique<AudioDevice>(std::move(handles));
}

}  // namespace

AudioDevice::Voice::Voice() {
    alGenSources(1, &id);
}

AudioDevice::Voice::~Voice() {
    alDeleteSources(1, &id);
}

// OpenAL refuses a negative gain and would keep the old one, hence the clamp to zero.
void AudioDevice::Voice::Tune(float gain, float pitch, bool looping) const {
    alSourcef(id, AL_GAIN, std::max(0.0F, gain));
    alSourcef(id, AL_PITCH, pitch);
    alSourcei(id, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

// Stopping comes first because OpenAL does not let the buffer of a playing or paused source be
// changed.
void AudioDevice::Voice::Play(unsigned buffer) const {
    Stop();
    alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(id);
}

void AudioDevice::Voice::Stop() const {
    alSourceStop(id);
}

// The state is checked before resuming, because playing a stopped source would start its sound
// again from the beginning.
void AudioDevice::Voice::SetPaused(bool paused) const {
    ALint state = 0;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(id);
    if (!paused && state == AL_PAUSED) alSourcePlay(id);
}

void AudioDevice::SilenceLibraryMessages() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL loads ALSA at run time where it exists, so it is looked for in the same way, and stays loaded.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&DropAlsaMessage))>(setHandler)(DropAlsaMessage);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Adopt(alcOpenDevice(nullptr), false);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), true);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

// Buffers are deleted while the context is still current. It is then released, since a current
// context should not be destroyed, and the handles close after this body.
AudioDevice::~AudioDevice() {
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

// The map's key shares ownership of the clip, so a clip's address cannot be reused by another
// while its buffer exists. One second of sound takes 44100 * 4 = 176400 bytes.
unsigned AudioDevice::BufferFor(const AudioClipPtr& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip, 0);
    if (isNew) {
        const auto bytes = static_cast<ALsizei>(clip->samples.size() * sizeof(float));
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, clip->samples.data(), bytes, AudioClip::SAMPLE_RATE);
    }
    return entry->second;
}

void AudioDevice::SetSuspended(bool suspended) {
    // A loopback device advances only when Render asks, so it has no mixer to put to sleep.
    if (handles->loopback) return;
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles->device.get());
}

// Continues where the previous call ended. Half a second gives 22050 samples; with one channel,
// the sample count is also the frame count OpenAL expects.
AudioClip AudioDevice::Render(double seconds) {
    if (!handles->loopback) throw std::logic_error("Only a loopback device renders into memory");
    AudioClip sound;
    sound.samples.resize(static_cast<size_t>(std::lround(seconds * AudioClip::SAMPLE_RATE)));
    alcRenderSamplesSOFT(handles->device.get(), sound.samples.data(), static_cast<ALCsizei>(sound.samples.size()));
    return sound;
}

}  // namespace Daub
