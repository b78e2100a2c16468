// Text in the 3D world, in its object's xy plane and readable from -z. The font size is the height of an em in the
// object's own units.
#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"

namespace Daub {

class WorldText final : public Drawable, public TextFormat, public TextEffects {
public:
    std::string text;
    Color color;
    // The box around the object's origin in which the text is aligned, wrapped and shrunk.
    Vec2 box{0};

    WorldText() { fontSize = 1; }

    void Draw(DrawSink& sink) const override;

private:
    mutable TextLayoutCache cache;
};

}  // namespace Daub
