// Skins as prizes and as pictures: which ones are on offer, and their models on the canvas.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "framework/skins/unlockable_skin.h"

namespace Daub {

struct SkinPrize {
    std::string packId;
    const UnlockableSkin* skin = nullptr;

    // Finishes the skin's challenge. The skin is not worn.
    void Unlock() const;
};

// The first `count` locked skins of all packs, in an order that depends on the seed alone.
std::vector<SkinPrize> GetRandomLockedSkins(int count, int seed);

// Replaces the children of `holder` by the skin's model: on the UI layer, turned as its pack says, centred, and with
// its longest side as long as the shorter side of the rectangle of `sizeHelper`, as in `Node("ScaleHelper").Size({96,
// 96})`. It measures in local units, so whatever lies above may be hidden, turned or in the middle of a pop-in.
SceneObject& ShowSkinModel(const SkinPrize& prize, SceneObject& holder, const SceneObject& sizeHelper);
// Keeps a model turning slowly from side to side, on unscaled time.
Tween Sway(SceneObject& model, Space space);

}  // namespace Daub
