#include "game/scenes/kit/containers.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/paged_view.h"
#include "game/scenes/kit/modifiers.h"

namespace Daub {
namespace {

template <class Layout, class Spacing>
Node Arranged(std::string name, Spacing spacing, std::vector<Node> children) {
    return Group(std::move(name), Vec2(0), std::move(children)).Set<Layout>([spacing](Layout& layout) {
        layout.spacing = spacing;
        layout.fitWidth = true;
        layout.fitHeight = true;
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
    return Arranged<HorizontalLayout>(std::move(name), spacing, std::move(children));
}

Node Column(std::string name, float spacing, std::vector<Node> children) {
    return Arranged<VerticalLayout>(std::move(name), spacing, std::move(children));
}

Node CellGrid(std::string name, int columns, Vec2 cellSize, float spacing, std::vector<Node> children) {
    return Arranged<GridLayout>(std::move(name), Vec2(spacing), std::move(children))
        .Set<GridLayout>([=](GridLayout& grid) {
            grid.columns = columns;
            grid.cellSize = cellSize;
        });
}

Node ScrollList(std::string name, float spacing, std::vector<Node> items) {
    Node content = Column("Content", spacing, std::move(items)).Pivot(Anchor::TOP).At(Anchor::TOP, Vec2(0));
    content.Set<VerticalLayout>([](VerticalLayout& column) {
        column.padding = {0, Theme::GAP / 2, 0, Theme::GAP / 2};
    });
    return Group(std::move(name), {std::move(content)}).Do(Clipped()).With<ScrollView>();
}

Node Pages(std::string name, std::vector<Node> pages) {
    return Group(std::move(name), {Group("Content", Vec2(0), std::move(pages))}).Do(Clipped()).With<PagedView>();
}

}  // namespace Daub
