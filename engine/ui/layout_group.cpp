/*
 * Arranges children from the inside out: a child updates its own layout before its parent measures
 * it. UpdateLayout gathers the children in `items`, asks ContentSize for their extent, fits the
 * group's rectangle if wanted, and has Arrange hand out places. Place and Resize write to a
 * rectangle only when it differs noticeably, so a settled layout stays untouched.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/screen_mapping.h"

namespace Daub {
namespace {

// Smaller differences are rounding, and acting on them would move things in every frame.
bool Differs(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) > 0.001F;
}

void Resize(UiRect& rect, Vec2 size) {
    // Changes the size delta by the difference, which leaves the share of the anchors alone: at
    // size 300 and delta -20, a wanted 250 gives -70.
    if (Differs(size, rect.Size())) rect.SetSizeDelta(rect.SizeDelta() + size - rect.Size());
}

void UpdateOwnLayout(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* sizing = dynamic_cast<SelfSizing*>(component.get());
        if (sizing && component->IsEnabled()) sizing->UpdateLayout();
    }
}

}  // namespace

void SelfSizing::FitRect(UiRect& rect, Vec2 content, bool width, bool height) {
    Resize(rect, {width ? content.x : rect.Size().x, height ? content.y : rect.Size().y});
}

void LayOutNow(SceneObject& object) {
    // Visits the objects below as well, because a group under a child without a layout of its own
    // is not reached by its parent's.
    object.ForEach(Search::ACTIVE, UpdateOwnLayout);
}

void LayoutGroup::UpdateLayout() {
    items.clear();
    for (const auto& child : Object().Children()) {
        if (!child->IsActive() || !child->TryGetRect() || child->TryGet<IgnoreLayout>()) continue;
        UpdateOwnLayout(*child);
        items.push_back(child->TryGetRect());
    }
    UiRect& rect = Object().GetRect();
    const Vec2 content = items.empty() ? Vec2(0) : ContentSize();
    FitRect(rect, content + Vec2(padding.left + padding.right, padding.top + padding.bottom), fitWidth, fitHeight);
    const Rect area = Inset(rect.LocalRect(), padding);
    if (!items.empty()) Arrange(area, {area.min + (area.size - content) * alignment, content});
}

void LayoutGroup::Place(UiRect& child, const Rect& place) const {
    Resize(child, place.size);
    // Worked out after the resize, since a new size can move the pivot.
    const Vec2 position = place.min + place.size * child.Pivot();
    const Vec2 current(child.Object().LocalPosition());
    if (Differs(position, current)) child.SetAnchoredPosition(child.AnchoredPosition() + position - current);
}

Vec2 LinearLayout::ContentSize() const {
    Vec2 size(0);
    // Starts one gap short, as the loop adds one per child: three children of 20 with spacing 5
    // give 70.
    size[along] = -spacing;
    for (const UiRect* item : items) {
        size[along] += item->Size()[along] + spacing;
        size[1 - along] = std::max(size[1 - along], item->Size()[1 - along]);
    }
    return size;
}

void LinearLayout::Arrange(const Rect& area, const Rect& block) const {
    const Rect& span = stretchAlong ? area : block;
    float used = 0;
    for (UiRect* item : items) {
        Vec2 size = item->Size();
        // Two children in 100 with spacing 10 get 110 / 2 - 10 = 45 each.
        if (stretchAlong) size[along] = (area.size[along] + spacing) / static_cast<float>(items.size()) - spacing;
        if (stretchAcross) size[1 - along] = area.size[1 - along];
        Vec2 min = area.min + (area.size - size) * alignment;
        // Y points up, so a column starts at the top and works down.
        min[along] = along == 0 ? span.min.x + used : span.Max().y - used - size.y;
        Place(*item, {min, size});
        used += size[along] + spacing;
    }
}

Vec2 GridLayout::ContentSize() const {
    const int count = static_cast<int>(items.size());
    return Vec2(std::min(count, columns), (count + columns - 1) / columns) * (cellSize + spacing) - spacing;
}

void GridLayout::Arrange(const Rect& /*area*/, const Rect& block) const {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Seven items in three columns leave two cells missing in the last row, which a centred
        // alignment moves by one cell. With fewer items than columns nothing is missing, as the
        // block is narrower too.
        const int missing = std::min(count, columns) - std::min(count - row * columns, columns);
        const Vec2 cell = Vec2(i % columns, -row) + Vec2(static_cast<float>(missing) * alignment.x, 0);
        Place(*items[i], {Vec2(block.min.x, block.Max().y - cellSize.y) + cell * (cellSize + spacing), cellSize});
    }
}

}  // namespace Daub
