// Keeps its object turned towards the main camera, so that a debug text can be read from anywhere.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Daub {

class DebugBillboard final : public Component {
public:
    void SetUpVector(Vec3 value) { up = value; }

private:
    void Update() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vec3 away = Object().Position() - camera->Object().Position();
        if (glm::cross(away, up) != Vec3(0)) Object().SetRotation(LookRotation(away, up));
    }

    Vec3 up{0, 1, 0};
};

}  // namespace Daub
