// Lets development code draw lines into the world for a while.
#pragma once

#include "engine/render/line_renderer.h"
#include "framework/core/debug/debug_updater.h"
#include "framework/core/events/singleton.h"

namespace Daub::PInternal {

class DebugLineManager final : public Component {
public:
    using LineUpdater = DebugUpdater<LineRenderer>;

    static inline Ref<DebugLineManager> instance;

    Ref<SceneObject> lineTemplate;

    // Names the parent of all lines, before the first request. The first call wins.
    void Init(SceneObject& parent) {
        if (!debugParent) debugParent = parent;
    }
    // For the caller to fill in. DebugUpdater::Get explains the duration.
    LineRenderer& GetLine(float duration) { return debugParent->GetOrAdd<LineUpdater>().Get(*lineTemplate, duration); }

private:
    void Start() override { Singleton::SetInstance(this, instance); }

    Ref<SceneObject> debugParent;
};

}  // namespace Daub::PInternal
