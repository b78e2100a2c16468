/*
 * Turns an effect's id into a clip that plays on one of a fixed set of audio sources. Both Play
 * overloads look up the effect and hand it to PlayEffect, which picks a clip and works out its
 * volume; PlaySound then takes a source from GetNextSource and starts it. A source moves to the
 * busy list when it is taken, and a routine returns it once it is silent. Until Init has created
 * the sources, Play answers nothing.
 */
#include "framework/core/audio/sfx_manager.h"

#include "engine/audio/audio_stage.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/random/p_random.h"
#include "framework/core/save/preferences.h"
#include "framework/core/startup/resource_manager.h"

namespace Daub {
namespace {

constexpr float BUSY_SOURCES_UPDATE_INTERVAL = 0.1F;
constexpr float VOLUME_MULTIPLIER = 0.5F;
constexpr float MUTED_DECIBELS = -80;
constexpr const char* WARM_UP_SOUND = "click";

bool IsSilent(const Ref<AudioSource>& source) {
    return !source->IsPlaying();
}

int GetRandomSoundIndex(const SoundEffect& effect) {
    return PRandom::Index(static_cast<int>(effect.clips.size()));
}

// Read once, when a sound starts: a sound begun while the setting is off stays at volume 0 even if
// the setting is turned on before it ends. Sounds already playing when it is turned off are muted
// by the mixer parameter in Update.
float GetMasterVolume() {
    return Preferences::instance->IsSoundOn() ? VOLUME_MULTIPLIER : 0;
}

void LoadAudioClips(const SfxConfig& config) {
    for (const SoundEffect& effect : config.soundEffects) {
        for (const SoundEffect::Clip& clip : effect.clips) AudioStage::Current().Preload(clip.audioClip());
    }
}

}  // namespace

void SfxManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &SfxManager::Init);
    EventManager::AddListener<Events::Core::Init>(this, &SfxManager::OnInit);
}

void SfxManager::Init() {
    SceneObject& holder = Object().Child("SFXSource");
    for (int i = 0; i < SOURCE_COUNT; ++i) {
        sources.emplace_back(holder.Add<AudioSource>())->mixerGroup = mixerGroup;
    }
    availableSources = sources;
    busySources.reserve(SOURCE_COUNT);
    StartRoutine(UpdateBusySources());

    for (const SfxConfig& config : sfxConfigs) LoadAudioClips(config);
    // The sources exist by now, so AddConfig loads the clips of this set itself; the loop above
    // covers only the sets added earlier. Being added after those, it also loses to an earlier
    // "default" set that has the same effect id.
    AddConfig(defaultSfxConfig);
    const SoundEffect* warmUp = Get(WARM_UP_SOUND);
    // At volume 0 the clip cannot be heard, but it goes through a source like any other sound and
    // keeps that source busy until it ends.
    if (warmUp && !warmUp->clips.empty()) PlaySound(warmUp->id, warmUp->clips.front().audioClip(), 0);
}

void SfxManager::OnInit() {
    availableSources = sources;
    busySources.clear();
    for (const Ref<AudioSource>& source : sources) source->Stop();
}

void SfxManager::Update() {
    mixerGroup->SetParameter(VOLUME_PARAMETER, Preferences::instance->IsSoundOn() ? 0 : MUTED_DECIBELS);
}

void SfxManager::AddConfig(SfxConfig config) {
    // A set that comes after the loading step is loaded now, rather than at its first sound in the middle of a level.
    if (!sources.empty()) LoadAudioClips(config);
    sfxConfigs.push_back(std::move(config));
}

const SoundEffect* SfxManager::Get(std::string_view id) const {
    for (const SfxConfig& config : sfxConfigs) {
        // Several sets may carry the default id, so the search goes on when one of them lacks the
        // effect.
        const SoundEffect* effect = config.id == SfxConfig::DEFAULT_ID ? config.Get(id) : nullptr;
        if (effect) return effect;
    }
    return nullptr;
}

std::optional<PlayingSoundEffect> SfxManager::Play(std::string_view id) {
    return PlayEffect(Get(id), id);
}

std::optional<PlayingSoundEffect> SfxManager::Play(std::string_view config, std::string_view id) {
    for (const SfxConfig& candidate : sfxConfigs) {
        // The first set of that name decides. If it lacks the effect, PlayEffect logs an error,
        // whereas an unknown set name ends below without a message.
        if (candidate.id == config) return PlayEffect(candidate.Get(id), id);
    }
    return std::nullopt;
}

void SfxManager::Stop(const PlayingSoundEffect& soundEffect) {
    if (soundEffect.source) soundEffect.source->Stop();
}

std::optional<PlayingSoundEffect> SfxManager::PlayEffect(const SoundEffect* effect, std::string_view id) {
    if (sources.empty()) return std::nullopt;
    if (!effect || effect->clips.empty()) {
        Log::Error("There is no sound effect \"{}\"", id);
        return std::nullopt;
    }
    const SoundEffect::Clip& clip = effect->clips[GetRandomSoundIndex(*effect)];
    return PlaySound(effect->id, clip.audioClip(), effect->volume * clip.volume);
}

PlayingSoundEffect SfxManager::PlaySound(const std::string& id, const AudioClipPtr& clip, float volume) {
    const Ref<AudioSource> source = GetNextSource();
    source->SetClip(clip);
    source->SetPitch(1);
    source->SetLooping(false);
    // The three volumes multiply: an effect at 0.8 with a clip at 0.5 plays at 0.5 * 0.8 * 0.5 =
    // 0.2.
    source->volume = GetMasterVolume() * volume;
    source->Play();
    return {.id = id, .clip = clip, .source = source, .volume = source->volume};
}

Ref<AudioSource> SfxManager::GetNextSource() {
    // Each source is in exactly one of the two lists, so once Init has filled them the chosen list
    // is never empty.
    std::vector<Ref<AudioSource>>& list = availableSources.empty() ? busySources : availableSources;
    auto next = std::find_if(list.begin(), list.end(), [](const Ref<AudioSource>& source) {
        return !source->IsPlaying() || !source->IsLooping();
    });
    // When every source in the list is playing a loop, the oldest one is cut after all.
    if (next == list.end()) next = list.begin();
    Ref<AudioSource> source = *next;
    list.erase(next);
    // Going to the back keeps the busy list oldest first, also for a source taken from its front:
    // 1, 2, 3 becomes 2, 3, 1.
    busySources.push_back(source);
    return source;
}

Routine SfxManager::UpdateBusySources() {
    while (true) {
        // The copy has to come before the erase, or the silent sources would vanish from both
        // lists.
        std::copy_if(busySources.begin(), busySources.end(), std::back_inserter(availableSources), IsSilent);
        std::erase_if(busySources, IsSilent);
        co_await WaitSeconds(BUSY_SOURCES_UPDATE_INTERVAL);
    }
}

}  // namespace Daub
