// Measures models in world space, and fits one into another.
#pragma once

#include "engine/math/math.h"

namespace Daub {

class SceneObject;

namespace PMath {

// The box around the object and its active descendants, particles aside; a point at its position when nothing is
// drawn. Unless it is super accurate, the box of a turned mesh may be larger than the mesh.
Bounds GetBounds(const SceneObject& target, bool superAccurate = true);

// The local scale at which the source's largest side is as long as the target's smallest.
Vec3 GetFitScale(const SceneObject& source, const SceneObject& targetBoundsObject);
float GetFitScaleMultiplier(const Bounds& source, const Bounds& target);

// The world position that puts the centre of the source's box on that point.
Vec3 GetCenteredPosition(const SceneObject& source, Vec3 targetPosition);

}  // namespace PMath

}  // namespace Daub
