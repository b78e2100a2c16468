// Where everybody finds the sound effects: `AudioManager::Sfx().Play("click")`.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/audio/sfx_manager.h"
#include "framework/core/events/singleton.h"

namespace Daub {

class AudioManager final : public Component {
public:
    static inline Ref<AudioManager> instance;

    // Awake sets both the instance and the reference to the SfxManager on the same object, so this
    // may be called only after Awake has run.
    static SfxManager& Sfx() { return *instance->sfx; }

private:
    void Awake() override {
        Singleton::SetInstance(this, instance);
        sfx = Object().Get<SfxManager>();
    }

    Ref<SfxManager> sfx;
};

}  // namespace Daub
