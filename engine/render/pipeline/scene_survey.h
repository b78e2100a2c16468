// One walk through the active scene that finds everything that takes part in a picture.
#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/render/screen_pass.h"

namespace Daub {

class SceneSurvey {
public:
    struct Shown {
        const Drawable* drawable;
        LayerMask layer;
    };

    // Cameras and overlays are in their order of drawing, the rest in tree order. Overlays list their own drawables.
    std::vector<const Camera*> cameras;
    std::vector<const Overlay*> overlays;
    std::vector<const Light*> lights;
    std::vector<const ScreenPass*> screenPasses;
    std::vector<Shown> drawables;

    void Refresh();

private:
    enum class Role { NONE, DRAWABLE, MERGED, CAMERA, LIGHT, SCREEN_PASS, OVERLAY };

    void Visit(const SceneObject& object);
    Role RoleOf(const Component& component);

    // Casting thousands of components in every frame would take longer than the rest of the walk.
    std::unordered_map<const std::type_info*, Role> roles;
};

}  // namespace Daub
