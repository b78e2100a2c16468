// Unseen widgets that hold and arrange others.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

// Fills its parent.
Node Group(std::string name, std::vector<Node> children = {});
// Without this, a pair of children could be taken for a size.
inline Node Group(std::string name, std::initializer_list<Node> children) {
    return Group(std::move(name), std::vector(children));
}
Node Group(std::string name, Vec2 size, std::vector<Node> children = {});
// Fills the part of the screen that is clear of notches and system bars.
Node SafeArea(std::string name, std::vector<Node> children);

// These three take the size of their active children, also of those added later, and so stay centred on their pivot.
// One that grows at run time hangs from an edge by that pivot: `Column(...).Pivot(Anchor::TOP).AtTop(64)`.
Node Row(std::string name, float spacing, std::vector<Node> children = {});
Node Column(std::string name, float spacing, std::vector<Node> children = {});
Node CellGrid(std::string name, int columns, Vec2 cellSize, float spacing, std::vector<Node> children = {});

// Fills its parent, and scrolls its child "Content", a column of the items.
Node ScrollList(std::string name, float spacing, std::vector<Node> items = {});
// Fills its parent, and snaps from page to page. The pages are the children of its child "Content".
Node Pages(std::string name, std::vector<Node> pages = {});

}  // namespace Daub
