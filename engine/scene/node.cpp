/*
 * Builds scene objects from a description. The chained methods only record a name, children and
 * steps; nothing is made until Build creates the object, spawns the children under it and runs the
 * steps in order. Later steps work on what earlier ones left, so their order matters. Build
 * changes nothing in the description, so one node can be built many times.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

namespace Daub {
namespace {

// Where the pivot lies along one axis when the rectangle's edge is `inset` inside the anchor's edge.
float InsetPosition(float anchor, float inset, float size, float pivot) {
    // At the far edge, inside means backwards, hence the sign. With anchor 1, inset 10, size 100
    // and pivot 0.5 the pivot goes to -10 - 50 = -60, which puts the edge, 50 further on, at -10.
    return (anchor == 1 ? -inset : inset) + (pivot - anchor) * size;
}

}  // namespace

Node::Node(std::string objectName, std::vector<Node> childNodes)
    : name(std::move(objectName)), children(std::move(childNodes)) {}

Node& Node::Named(std::string objectName) {
    name = std::move(objectName);
    return *this;
}

Node& Node::Child(Node child) {
    children.push_back(std::move(child));
    return *this;
}

Node& Node::Children(std::vector<Node> more) {
    for (Node& child : more) Child(std::move(child));
    return *this;
}

Node& Node::Do(Step step) {
    steps.push_back(std::move(step));
    return *this;
}

Node& Node::Inactive() {
    return Do([](SceneObject& object) { object.SetActive(false); });
}

Node& Node::Persistent() {
    return Do([](SceneObject& object) { object.KeepAcrossScenes(); });
}

Node& Node::OnLayer(Layer layer) {
    return Do([layer](SceneObject& object) {
        // The children have already run their own steps, so this replaces a layer that one of them
        // chose.
        object.ForEach(Search::ALL, [layer](SceneObject& each) { each.SetLayer(layer); });
    });
}

Node& Node::Position(Vec3 position) {
    return Do([position](SceneObject& object) { object.SetLocalPosition(position); });
}

Node& Node::Rotation(Vec3 eulerAngles) {
    return Do([eulerAngles](SceneObject& object) { object.SetLocalEulerAngles(eulerAngles); });
}

Node& Node::Scale(Vec3 scale) {
    return Do([scale](SceneObject& object) { object.SetLocalScale(scale); });
}

Node& Node::Size(Vec2 size) {
    return Set<UiRect>([size](UiRect& rect) {
        // Only a rectangle stretched along both axes is brought back to the centre. One stretched
        // along a single axis, as FillWidth leaves it, keeps its anchors.
        if (rect.AnchorMax() - rect.AnchorMin() == Vec2(1)) rect.SetAnchors(Anchor::CENTER, Anchor::CENTER);
        rect.SetSizeDelta(size);
    });
}

Node& Node::Pivot(Vec2 pivot) {
    return Set<UiRect>([pivot](UiRect& rect) { rect.SetPivot(pivot); });
}

Node& Node::At(Vec2 anchor, Vec2 offset) {
    return Set<UiRect>([anchor, offset](UiRect& rect) {
        rect.SetAnchors(anchor, anchor);
        rect.SetAnchoredPosition(offset);
    });
}

Node& Node::Inside(Vec2 anchor, Vec2 inset) {
    return Set<UiRect>([anchor, inset](UiRect& rect) {
        rect.SetAnchors(anchor, anchor);
        // Reads the size and pivot as they are at this step. The position is not worked out again,
        // so Size and Pivot must come earlier in the chain.
        rect.SetAnchoredPosition({InsetPosition(anchor.x, inset.x, rect.SizeDelta().x, rect.Pivot().x),
                                  InsetPosition(anchor.y, inset.y, rect.SizeDelta().y, rect.Pivot().y)});
    });
}

Node& Node::Fill(Margin margin) {
    return Set<UiRect>([margin](UiRect& rect) {
        rect.SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT);
        // The second offset is measured from the top right corner, so a positive margin has to be
        // negated to point inwards.
        rect.SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    });
}

Node& Node::FillWidth(float left, float right) {
    return Set<UiRect>([left, right](UiRect& rect) {
        rect.SetAnchors({0, rect.AnchorMin().y}, {1, rect.AnchorMax().y});
        rect.SetOffsets({left, rect.OffsetMin().y}, {-right, rect.OffsetMax().y});
    });
}

Node& Node::OnClick(std::function<void()> listener) {
    return AddClickAction([listener = std::move(listener)](SceneObject& /*button*/) { listener(); });
}

Node& Node::AddClickAction(Step action) {
    // The action is copied into the button, because this step keeps its own for the next build.
    return Set<Button>([action = std::move(action)](Button& button) { button.actions.push_back(action); });
}

std::unique_ptr<SceneObject> Node::Build() const {
    auto object = std::make_unique<SceneObject>(name);
    // Children are complete before the object's own steps run, so that a step can reach them.
    for (const Node& child : children) child.Spawn(object.get());
    for (const Step& step : steps) step(*object);
    return object;
}

SceneObject& Node::MakeTemplate() const {
    return Spawn(&World::Current().Templates());
}

}  // namespace Daub
