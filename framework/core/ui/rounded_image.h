// Give sliced images their corner radius from their size, in place of a sprite for every radius.
#pragma once

#include "engine/ui/image.h"

namespace Daub {

// Runs `update` now and again after a frame, when layout groups have settled the sizes.
Routine UpdateNowAndNextFrame(std::function<void()> update);

class RoundedImage final : public Component {
public:
    // From 0 for square corners to 1 for fully round ends.
    explicit RoundedImage(float initialRoundness = 0) : roundness(initialRoundness) {}

    static float GetPpuMultiplier(float roundness, float minDimensions, const Sprite& sourceSprite);
    // The smaller side, never quite zero.
    static float GetMinDimensions(const SceneObject& target);

    float GetRoundness() const { return roundness; }
    void SetRoundness(float value);
    void ForceUpdate();

private:
    void Start() override;
    float GetRoundnessFromPpu(float ppu) const;

    float roundness;
};

// Keeps the corners of an outline in proportion with the rounded image that it surrounds.
class RoundedOutline final : public Component {
public:
    // The path from this object to that of the rounded image.
    explicit RoundedOutline(std::string targetPath) : target(std::move(targetPath)) {}

    // Gives the follower's image the corners of the target's, scaled to its own size.
    static void Follow(const SceneObject& follower, const SceneObject& target, float minMultiplier);
    void ForceUpdate();

private:
    void Start() override;

    std::string target;
};

}  // namespace Daub
