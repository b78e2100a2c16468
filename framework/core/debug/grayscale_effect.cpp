/*
 * Binds a key that puts a full-strength grey pass on the cameras under the current world's root,
 * and takes it off at the next press.
 */
#include "framework/core/debug/grayscale_effect.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/core/debug/debug_shortcuts.h"

namespace Daub {

void GrayscaleEffect::Awake() {
    shader = "Hidden/GrayscaleEffect";
    floats["_bwBlend"] = 1;
    // At full strength, the grey of a grey picture is that picture.
    isProjection = true;
}

void GrayscaleEffectManager::Start() {
    DebugShortcuts::Add(KeyboardKey::C, "Toggle grayscale", [this] { Toggle(); });
}

void GrayscaleEffectManager::Toggle() {
    grayscale = !grayscale;
    // Cameras are looked up at each toggle, so one that is created while the picture is grey gets
    // no effect from here.
    for (const Camera* camera : World::Current().Root().FindAllInChildren<Camera>(Search::ALL)) {
        SceneObject& object = camera->Object();
        auto* effect = object.TryGet<GrayscaleEffect>();
        // The check for an existing effect keeps a camera from getting a second one.
        if (grayscale && !effect) object.Add<GrayscaleEffect>();
        if (!grayscale && effect) object.Remove(*effect);
    }
}

}  // namespace Daub
