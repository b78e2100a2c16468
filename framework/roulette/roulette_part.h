// One sector of the prize wheel. It shows its prize as "Gem" or as "Skin", and "UsedOverlay" dims it once it is won.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/tween/owned_tween.h"

namespace Daub {

struct SkinPrize;

class RoulettePart final : public Component {
public:
    void Init(int index);
    void ShowGems(int count);
    void ShowSkin(const SkinPrize& prize, const SceneObject& sizeHelper);
    // Flashes, and stays dim.
    void OnSelected();

    // In the world.
    Vec3 GetGemPosition() const;
    Vec3 GetSkinPosition() const;

private:
    OwnedTween flash;
};

}  // namespace Daub
