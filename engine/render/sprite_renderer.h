// Shows a sprite in the world, centred in its object's xy plane.
#pragma once

#include "engine/render/drawable.h"

namespace Daub {

class SpriteRenderer final : public Drawable {
public:
    Sprite sprite;
    Color color;
    // In the object's units. Zero takes the sprite's own size.
    Vec2 size{0};
    bool additive = false;

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite shown, Color tint = {}, Vec2 shownSize = Vec2(0))
        : sprite(std::move(shown)), color(tint), size(shownSize) {}

    Bounds WorldBounds() const;

    void Draw(DrawSink& sink) const override;

private:
    Vec2 HalfSize() const;
};

}  // namespace Daub
