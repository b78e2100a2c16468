/*
 * Makes small steps that a node runs on its scene object. Values are captured by copy, so a step
 * can be kept and used on several objects. Steps that add behaviour reuse a component that is
 * already there, while those for colour, gradient and text expect the graphic or label to exist.
 * Where two steps set the same field, the later one wins.
 */
#include "game/scenes/kit/modifiers.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "framework/core/ui/safe_area_ui_element.h"

namespace Daub {

Node::Step PopIn(AnimatedUiElement::Importance importance) {
    return [importance](SceneObject& object) {
        auto& animated = object.GetOrAdd<AnimatedUiElement>();
        animated.doAppear = true;
        animated.importance = importance;
    };
}

Node::Step NoPopIn() {
    // Adds the component even where there was none, which Pressable relies on.
    return [](SceneObject& object) { object.GetOrAdd<AnimatedUiElement>().doAppear = false; };
}

Node::Step InSafeArea() {
    return [](SceneObject& object) { object.GetOrAdd<SafeAreaUiElement>(); };
}

Node::Step AdjustedToSafeArea() {
    return [](SceneObject& canvas) {
        // Searches the whole canvas below the object, so it must run after the widgets have been
        // built.
        for (auto* element : canvas.FindAllInChildren<SafeAreaUiElement>(Search::ALL)) element->Adjust();
    };
}

Node::Step Pressable() {
    return [](SceneObject& object) {
        object.GetOrAdd<Button>();
        // An earlier PopIn is kept. Otherwise this creates the component that the next line needs,
        // without the pop-in.
        if (!object.TryGet<AnimatedUiElement>()) NoPopIn()(object);
        object.Get<AnimatedUiElement>().clickable = true;
    };
}

Node::Step BlocksPointer() {
    return [](SceneObject& object) {
        // A widget without a picture gets a clear image, as the pointer needs a graphic to hit.
        if (!object.TryGet<Graphic>()) object.Add<Image>().color = Colors::CLEAR;
        object.Get<Graphic>().raycastTarget = true;
    };
}

Node::Step Clipped() {
    return [](SceneObject& object) { object.GetOrAdd<RectMask>(); };
}

Node::Step Fadeable(float alpha) {
    // At alpha 0, SafeFit takes whatever is below this object as unseen.
    return [alpha](SceneObject& object) { object.GetOrAdd<CanvasGroup>().alpha = alpha; };
}

Node::Step Floating() {
    return [](SceneObject& object) { object.GetOrAdd<IgnoreLayout>(); };
}

Node::Step Tinted(Color color) {
    // Replaces the whole colour, its alpha included.
    return [color](SceneObject& object) { object.Get<Graphic>().color = color; };
}

Node::Step Gradient(Color bottomTint) {
    return [bottomTint](SceneObject& object) { object.Get<Graphic>().bottomTint = bottomTint; };
}

Node::Step FontSize(float size) {
    return [size](SceneObject& object) {
        auto& label = object.Get<Text>();
        label.fontSize = size;
        UiRect& rect = object.GetRect();
        // When stretched vertically, the size delta is relative to the parent and is no height, so
        // it is left alone.
        if (rect.AnchorMin().y != rect.AnchorMax().y) return;
        // Grows but never shrinks the height: size 40 on a Paragraph needs 52 units, so its 128
        // stay.
        rect.SetSizeDelta({rect.SizeDelta().x, std::max(rect.SizeDelta().y, size * label.lineHeight)});
    };
}

Node::Step Align(Vec2 anchor) {
    return [anchor](SceneObject& object) { object.Get<Text>().alignment = anchor; };
}

Node::Step AlignLeft() {
    return Align(Anchor::LEFT);
}

Node::Step AlignRight() {
    return Align(Anchor::RIGHT);
}

Node::Step NoTags() {
    return [](SceneObject& object) { object.Get<Text>().richText = false; };
}

Node::Step OnChild(std::string path, Node::Step step) {
    // The child is looked up when the step runs, so it has to be added before this step.
    return [path = std::move(path), step = std::move(step)](SceneObject& object) { step(object.Child(path)); };
}

}  // namespace Daub
