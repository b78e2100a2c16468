// Has its object's image drawn with a copy of its sprite at a scaled pixel density.
#pragma once

#include "engine/ui/image.h"

namespace Daub {

class ImagePpuModifier final : public Component {
public:
    explicit ImagePpuModifier(float scale = 1) : ppuScale(scale) {}

    float GetPpu() const { return Object().Get<Image>().sprite.pixelsPerUnit * ppuScale; }
    void SetPpuScale(float scale) {
        ppuScale = scale;
        auto& image = Object().Get<Image>();
        image.overrideSprite = image.sprite;
        image.overrideSprite.pixelsPerUnit = GetPpu();
        hasCreatedSprite = true;
    }
    void CleanUp() {
        if (std::exchange(hasCreatedSprite, false)) Object().Get<Image>().overrideSprite = {};
    }

private:
    void Start() override { SetPpuScale(ppuScale); }
    void OnDestroy() override { CleanUp(); }

    float ppuScale;
    bool hasCreatedSprite = false;
};

}  // namespace Daub
