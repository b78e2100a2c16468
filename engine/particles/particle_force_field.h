// Pulls the particles of the systems that list it towards its object's position.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class ParticleForceField final : public Component {
public:
    // The acceleration, in world units a second squared, the same at any distance.
    float strength = 10;
    // The rate at which motion that does not lead to the field dies away, so that particles home in and do not orbit.
    float steering = 4;
};

}  // namespace Daub
