// Components that arrange their object's active children in a row, a column or a grid, late in every frame for as long
// as they are enabled.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace Daub {

// Implemented by the components that size their own rectangle or place their children.
class SelfSizing {
public:
    virtual ~SelfSizing() = default;
    virtual void UpdateLayout() = 0;

protected:
    static void FitRect(UiRect& rect, Vec2 content, bool width, bool height);
};

// Brings all layout at and below the object up to date, for code that measures what it has just changed.
void LayOutNow(SceneObject& object);

// On a child that its parent's layout group leaves alone.
class IgnoreLayout final : public Component {};

class LayoutGroup : public Component, public SelfSizing {
public:
    Margin padding;
    // Where the children gather when there is room to spare, as an anchor.
    Vec2 alignment{0.5F};
    // Make the group's own rectangle follow its content.
    bool fitWidth = false;
    bool fitHeight = false;

    void UpdateLayout() final;

protected:
    virtual Vec2 ContentSize() const = 0;
    // Both rectangles are in the group's own space; `block` is the content, aligned in `area`.
    virtual void Arrange(const Rect& area, const Rect& block) const = 0;
    void Place(UiRect& child, const Rect& place) const;

    // Only valid during a layout.
    std::vector<UiRect*> items;

private:
    void Start() override { UpdateLayout(); }
    void LateUpdate() override { UpdateLayout(); }
};

// Left to right, or top to bottom.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    // Shares the group's length evenly among the children.
    bool stretchAlong = false;
    // Makes the children as broad as the group.
    bool stretchAcross = false;

protected:
    explicit LinearLayout(int mainAxis) : along(mainAxis) {}

private:
    Vec2 ContentSize() const override;
    void Arrange(const Rect& area, const Rect& block) const override;

    int along;
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

// Equal cells, row by row from the top left. A short last row follows the alignment.
class GridLayout final : public LayoutGroup {
public:
    int columns = 3;
    Vec2 cellSize{100};
    Vec2 spacing{0};

private:
    Vec2 ContentSize() const override;
    void Arrange(const Rect& area, const Rect& block) const override;
};

}  // namespace Daub
