// A gem on the floor of a bonus level. It turns until the ball picks it up, and pays once.
#pragma once

#include "framework/core/pools/reusable_object.h"

namespace Daub {

class GemController final : public ReusableObject {
public:
    void OnStart() override;
    void Collect();

private:
    void Update() override;
    Routine OnCollectInternal();

    Vec3 angles{0};
    Ref<SceneObject> model;
    Ref<SceneObject> collectEffect;
};

}  // namespace Daub
