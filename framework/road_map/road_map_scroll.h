// Where the road map's camera is along the path: it follows the finger, flies on after a fling and slows to a stop.
#pragma once

#include "engine/input/input_devices.h"

namespace Daub {

class RoadMapScroll {
public:
    RoadMapScroll() = default;
    explicit RoadMapScroll(float lowestZ) : minZ(lowestZ), z(lowestZ) {}

    float Z() const { return z; }
    float MinZ() const { return minZ; }
    // A fling goes on from the new place.
    void JumpTo(float target) { z = std::max(minZ, target); }

    // One frame, with the first touch if there is one.
    void Update(const Touch* touch, float screenHeight, float deltaTime);

private:
    void UpdateCameraScroll(const Touch* touch, float screenHeight, float deltaTime);
    void UpdateCameraFriction(float deltaTime);
    void Follow(const Touch& touch, float screenHeight, float deltaTime);

    float minZ = 0;
    float z = 0;
    float speed = 0;
    // How far the finger took the camera in the last frame in which it moved.
    float lastDrag = 0;
};

}  // namespace Daub
