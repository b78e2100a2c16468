// Lets development code draw 3D texts into the world for a while.
#pragma once

#include "engine/text/world_text.h"
#include "framework/core/debug/debug_updater.h"
#include "framework/core/events/singleton.h"

namespace Daub::PInternal {

class DebugTextManager final : public Component {
public:
    using TextUpdater = DebugUpdater<WorldText>;

    static inline Ref<DebugTextManager> instance;

    Ref<SceneObject> textTemplate;

    // Names the parent of all texts, before the first request. The first call wins.
    void Init(SceneObject& parent) {
        if (!debugParent) debugParent = parent;
    }
    // For the caller to fill in. DebugUpdater::Get explains the duration.
    WorldText& GetText(float duration) { return debugParent->GetOrAdd<TextUpdater>().Get(*textTemplate, duration); }

private:
    void Start() override { Singleton::SetInstance(this, instance); }

    Ref<SceneObject> debugParent;
};

}  // namespace Daub::PInternal
