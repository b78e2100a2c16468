/*
 * Builds the nodes that hold other nodes, from two plain groups, one that fills its parent and one
 * of a given size. Rows, columns and grids share one helper that sets up a layout component and
 * runs it at once. The scrolling and paged widgets wrap a "Content" child in a clipped group that
 * carries the view component.
 */
#include "game/scenes/kit/containers.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/paged_view.h"
#include "game/scenes/kit/modifiers.h"

namespace Daub {
namespace {

// Laid out as it is built, so that it has its size by the time that it is placed.
template <class Layout, class SetUp>
Node Arranged(std::string name, std::vector<Node> children, SetUp setUp) {
    // The group starts at size zero and gets its real size from the layout. The step holds its own
    // copy of setUp, as it may outlive this call.
    return Group(std::move(name), Vec2(0), std::move(children)).Set<Layout>([setUp](Layout& layout) {
        setUp(layout);
        layout.fitWidth = true;
        layout.fitHeight = true;
        // Comes last, since spacing, cell size and the fit flags must be in place before the size
        // is worked out.
        layout.UpdateLayout();
    });
}

}  // namespace

Node Group(std::string name, std::vector<Node> children) {
    return Node(std::move(name), std::move(children)).Fill();
}

Node Group(std::string name, Vec2 size, std::vector<Node> children) {
    return Node(std::move(name), std::move(children)).Size(size);
}

Node SafeArea(std::string name, std::vector<Node> children) {
    return Group(std::move(name), std::move(children)).Do(InSafeArea());
}

Node Row(std::string name, float spacing, std::vector<Node> children) {
    return Arranged<HorizontalLayout>(std::move(name), std::move(children),
                                      [=](LinearLayout& line) { line.spacing = spacing; });
}

Node Column(std::string name, float spacing, std::vector<Node> children) {
    return Arranged<VerticalLayout>(std::move(name), std::move(children),
                                    [=](LinearLayout& line) { line.spacing = spacing; });
}

Node CellGrid(std::string name, int columns, Vec2 cellSize, float spacing, std::vector<Node> children) {
    return Arranged<GridLayout>(std::move(name), std::move(children), [=](GridLayout& grid) {
        grid.spacing = Vec2(spacing);
        grid.columns = columns;
        grid.cellSize = cellSize;
    });
}

Node ScrollList(std::string name, float spacing, std::vector<Node> items) {
    // Pivot and anchor are both at the top, so the column grows downwards as items are added and
    // its first item stays put.
    Node content = Column("Content", spacing, std::move(items)).Pivot(Anchor::TOP).At(Anchor::TOP, Vec2(0));
    content.Set<VerticalLayout>([](VerticalLayout& column) {
        // Half a gap above the first item and below the last.
        column.padding = {0, Theme::GAP / 2, 0, Theme::GAP / 2};
    });
    return Group(std::move(name), {std::move(content)}).Do(Clipped()).With<ScrollView>();
}

Node Pages(std::string name, std::vector<Node> pages) {
    return Group(std::move(name), {Group("Content", Vec2(0), std::move(pages))}).Do(Clipped()).With<PagedView>();
}

}  // namespace Daub
