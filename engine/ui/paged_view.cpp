/*
 * Keeps a row of pages, each as large as the view, and a current `page` that the content is drawn
 * to. Drags and the wheel only choose the page through GoToPage; Glide then eases the offset
 * there, while JumpToPage sets it at once.
 */
#include "engine/ui/paged_view.h"

namespace Daub {
namespace {

// A release at this speed, in canvas units a second, turns the page however short the drag was.
constexpr float FLICK_SPEED = 300;

}  // namespace

int PagedView::PageCount() const {
    return static_cast<int>(
        std::ranges::count_if(Content().Children(), [](const auto& child) { return child->IsActive(); }));
}

void PagedView::GoToPage(int index) {
    // The outer maximum comes last, so a view without active pages gives 0 and not -1.
    index = std::max(std::min(index, PageCount() - 1), 0);
    if (std::exchange(page, index) != index) onPageChanged.Call(index);
}

void PagedView::JumpToPage(int index) {
    // Gives the content its present size before the offset is set.
    UpdateLayout();
    GoToPage(index);
    SetOffset(static_cast<float>(page) * ViewLength());
}

void PagedView::UpdateLayout() {
    const Vec2 view = LocalRect().size;
    const Vec2 size(view.x * static_cast<float>(PageCount()), view.y);
    if (UiRect& rect = Content().GetRect(); rect.Size() != size) {
        rect.SetAnchors({0, 0.5F}, {0, 0.5F});
        rect.SetPivot({0, 0.5F});
        rect.SetSizeDelta(size);
        // Puts the current page back in view after the view's size or the number of pages has
        // changed.
        rect.SetAnchoredPosition({-static_cast<float>(page) * view.x, 0});
    }
    float left = 0;
    for (const auto& child : Content().Children()) {
        if (!child->IsActive()) continue;
        UiRect& rect = child->GetOrAdd<UiRect>();
        if (rect.Size() != view || rect.AnchorMax() != Vec2(0) || std::abs(rect.OffsetMin().x - left) > 0.01F) {
            rect.SetAnchors(Vec2(0), Vec2(0));
            rect.SetSizeDelta(view);
            rect.SetAnchoredPosition(Vec2(left, 0) + view * rect.Pivot());
        }
        left += view.x;
    }
}

void PagedView::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    if (ViewLength() <= 0) return;
    const float position = Offset() / ViewLength();
    float target = std::round(position);
    // Released at 1.2 pages, a fast drag forwards goes to 2, a fast one back or a slow one to 1.
    if (std::abs(velocity) > FLICK_SPEED) target = velocity > 0 ? std::ceil(position) : std::floor(position);
    GoToPage(static_cast<int>(target));
}

void PagedView::OnWheel(float notchesUp) {
    if (!IsDragging()) GoToPage(page + (notchesUp > 0 ? -1 : 1));
}

void PagedView::Glide(float seconds) {
    UpdateLayout();
    EaseTowards(static_cast<float>(page) * ViewLength(), seconds);
}

}  // namespace Daub
