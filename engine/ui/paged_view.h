// A horizontal scroll view that comes to rest on whole pages. The active children of its content are the pages; it
// puts them side by side, each as large as the view.
#pragma once

#include "engine/ui/layout_group.h"
#include "engine/ui/listeners.h"
#include "engine/ui/scroll_view.h"

namespace Daub {

class PagedView final : public ScrollView, public SelfSizing {
public:
    // As soon as the view heads for another page.
    Listeners<int> onPageChanged;

    PagedView() { axis = Axis::X; }

    int PageCount() const;
    // The page that is shown or being scrolled to.
    int CurrentPage() const { return page; }
    // Both clamp the number. The first scrolls, the second is there at once.
    void GoToPage(int index);
    void JumpToPage(int index);

    void UpdateLayout() override;

private:
    void Start() override { JumpToPage(page); }
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notchesUp) override;
    void Glide(float seconds) override;

    int page = 0;
};

}  // namespace Daub
