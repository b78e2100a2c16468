// Draws a sprite over its rectangle, or plain colour when it has none.
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace Daub {

class Image : public Graphic {
public:
    // Bars fill from the left or the bottom, a circle clockwise from the top.
    enum class Fill { NONE, HORIZONTAL, VERTICAL, RADIAL };

    Sprite sprite;
    // Drawn in place of `sprite` while it is set.
    Sprite overrideSprite;
    // Keeps the sprite's proportions, centred. Not for sliced images.
    bool preserveAspect = false;
    // An edge around a small plain picture, made of copies of it; `outlineDrop` more of it shows below.
    float outlineWidth = 0;
    float outlineDrop = 0;
    Color outlineColor = Colors::BLACK;

    // A sliced sprite of this many pixels per unit, at multiplier 1, is drawn one unit a pixel.
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

    // Stretches only the middle, and draws the sprite's border at 100 / (pixels per unit x multiplier) units a pixel.
    bool sliced = false;
    float pixelsPerUnitMultiplier = 1;
    // Leaving out a middle that something else covers saves drawing it. It comes back while a group fades.
    bool drawsCenter = true;

    // A plain bar is cut off; a sliced one is shortened and keeps its ends.
    Fill fill = Fill::NONE;
    float fillAmount = 1;
    // From the right, from the top, or anticlockwise.
    bool fillReversed = false;

    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // The part of the rectangle that a bar covers.
    Rect FilledRect() const { return FilledPart(LocalRect()); }

    void BuildMesh(UiMesh& mesh) const override;

private:
    Rect FilledPart(Rect whole) const;
    void BuildOutline(UiMesh& mesh, const Rect& area, const Rect& uv) const;
    void BuildSliced(UiMesh& mesh) const;
    void BuildRadial(UiMesh& mesh, const Rect& area, const Rect& uv) const;
};

}  // namespace Daub
