// The state of the level being played. It follows the level's events, celebrates a win, and handles the back key.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/audio/sfx_config.h"

namespace Daub {

class GameManager final : public Component {
public:
    enum class State { PRE_INIT, READY_TO_PLAY, PLAYING, PAUSED, WON, FAILED };

    static constexpr const char* SFX_CONFIG_ID = "game";

    static inline Ref<GameManager> instance;

    explicit GameManager(SfxConfig sounds) : sfxConfig(std::move(sounds)) {}

    // For others to read only. It changes while the event is being raised.
    State state = State::PRE_INIT;

    State GetState() const { return state; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnInit();
    void OnPlay() { state = State::PLAYING; }
    void OnWin();
    void OnFailed();

    SfxConfig sfxConfig;
    bool wasBonus = false;
    int levelStartGemCount = 0;
};

}  // namespace Daub
