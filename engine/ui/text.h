// Draws a text in its rectangle. Its format and effects are fields of its own: `fontSize`, `wrap`, `outlineWidth`...
#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace Daub {

class Text final : public Graphic, public TextFormat, public TextEffects, public SelfSizing {
public:
    // UTF-8.
    std::string text;
    // Make the rectangle follow the text.
    bool fitWidth = false;
    bool fitHeight = false;
    // With `fitWidth`, when above zero: the text wraps or shrinks to leave this much of its parent's width free.
    float reservedWidth = 0;

    const TextLayout& Layout() const { return cache.Get(text, *this, Box().size); }
    // The room that the text takes up.
    Vec2 PreferredSize() const { return Layout().size; }

    void UpdateLayout() override;
    void BuildMesh(UiMesh& mesh) const override { AppendText(mesh, Layout(), Box().min, color, *this); }

private:
    // What the text is laid out in.
    Rect Box() const;
    void LateUpdate() override { UpdateLayout(); }

    mutable TextLayoutCache cache;
};

}  // namespace Daub
