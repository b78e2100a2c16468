// Plays named one-shot sounds through a fixed pool of sources on its child "SFXSource". When all are busy, a new
// sound cuts the oldest. Every level start silences them.
#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "framework/core/audio/sfx_config.h"

namespace Daub {

struct PlayingSoundEffect {
    std::string id;
    AudioClipPtr clip;
    // May have gone on to a later sound.
    Ref<AudioSource> source;
    float volume = 1;
    float volumeModifier = 1;

    void SetPitch(float pitch) const { source->SetPitch(pitch); }
};

class SfxManager final : public Component {
public:
    static constexpr int SOURCE_COUNT = 8;
    static constexpr const char* VOLUME_PARAMETER = "SfxVolume";

    explicit SfxManager(SfxConfig defaultConfig) : defaultSfxConfig(std::move(defaultConfig)) {}

    void AddConfig(SfxConfig config);

    // An effect of the "default" sets, or of the named set. Empty when nothing plays.
    std::optional<PlayingSoundEffect> Play(std::string_view id);
    std::optional<PlayingSoundEffect> Play(std::string_view config, std::string_view id);
    static void Stop(const PlayingSoundEffect& soundEffect);

private:
    void Start() override;
    void Update() override;
    void Init();
    void OnInit();

    const SoundEffect* Get(std::string_view id) const;
    std::optional<PlayingSoundEffect> PlayEffect(const SoundEffect* effect, std::string_view id);
    PlayingSoundEffect PlaySound(const std::string& id, const AudioClipPtr& clip, float volume);
    Ref<AudioSource> GetNextSource();
    Routine UpdateBusySources();

    SfxConfig defaultSfxConfig;
    std::vector<SfxConfig> sfxConfigs;
    std::shared_ptr<MixerGroup> mixerGroup = std::make_shared<MixerGroup>(VOLUME_PARAMETER);
    std::vector<Ref<AudioSource>> sources;
    // Both oldest first.
    std::vector<Ref<AudioSource>> availableSources;
    std::vector<Ref<AudioSource>> busySources;
};

}  // namespace Daub
