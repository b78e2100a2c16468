// Keeps the tiles of its object's raw image twice as wide as high, whatever the rectangle's shape when it is enabled.
#pragma once

#include "engine/ui/raw_image.h"

namespace Daub {

class TiledTextureRawImage final : public Component {
public:
    void SizeToParent(float /*padding*/) {
        const Vec2 size = Object().GetRect().Size();
        Rect& uv = Object().Get<RawImage>().uvRect;
        if (size.y > 0) uv.size.x = size.x / size.y / TILE_ASPECT * uv.size.y;
    }

private:
    static constexpr float TILE_ASPECT = 2;

    void OnEnable() override { SizeToParent(0); }
};

}  // namespace Daub
