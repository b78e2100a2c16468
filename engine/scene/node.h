// A description of a scene object and its children, from which scenes, screens and templates are built:
//
//     Node("Gem", {Node("Model").Scale(0.5F), Node("CollectEffect").Inactive()}).With<GemController>()
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Daub {

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline const Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5F, 0}, BOTTOM_RIGHT{1, 0};
inline const Vec2 LEFT{0, 0.5F}, CENTER{0.5F, 0.5F}, RIGHT{1, 0.5F};
inline const Vec2 TOP_LEFT{0, 1}, TOP{0.5F, 1}, TOP_RIGHT{1, 1};
}  // namespace Anchor

class Node {
public:
    using Step = std::function<void(SceneObject&)>;

    explicit Node(std::string objectName, std::vector<Node> childNodes = {});

    Node& Named(std::string objectName);
    Node& Child(Node child);
    Node& Children(std::vector<Node> more);

    // Steps run in the order given, after the children have been built and before anything wakes.
    Node& Do(Step step);
    // Adds a component made from the arguments.
    template <class T, class... Args>
    Node& With(Args... args) {
        return Do([... args = std::move(args)](SceneObject& object) { object.Add<T>(args...); });
    }
    // Sets up the object's component of that class, adding it if it is missing and can be made without arguments.
    template <class T, class SetUp>
    Node& Set(SetUp setUp) {
        return Do([setUp = std::move(setUp)](SceneObject& object) {
            if constexpr (std::is_default_constructible_v<T>) {
                setUp(object.GetOrAdd<T>());
            } else {
                setUp(object.Get<T>());
            }
        });
    }

    Node& Inactive();
    Node& Persistent();
    // For the children too.
    Node& OnLayer(Layer layer);
    Node& Position(Vec3 position);
    Node& Rotation(Vec3 eulerAngles);
    Node& Scale(Vec3 scale);
    Node& Scale(float uniform) { return Scale(Vec3(uniform)); }

    // Each of these makes the object a UI rectangle, which starts out centred in its parent. Give the size first.
    Node& Size(Vec2 size);
    Node& Pivot(Vec2 pivot);
    // Puts the pivot at an offset (y upward) from a point of the parent.
    Node& At(Vec2 anchor, Vec2 offset);
    Node& At(Vec2 offsetFromCenter) { return At(Anchor::CENTER, offsetFromCenter); }
    // Keeps the rectangle's own edges `inset` inside an edge or corner of the parent. The pivot stays where it is.
    Node& Inside(Vec2 anchor, Vec2 inset);
    Node& AtTop(float inset, float x = 0) { return Inside(Anchor::TOP, {x, inset}); }
    Node& AtBottom(float inset, float x = 0) { return Inside(Anchor::BOTTOM, {x, inset}); }
    Node& AtLeft(float inset, float y = 0) { return Inside(Anchor::LEFT, {inset, y}); }
    Node& AtRight(float inset, float y = 0) { return Inside(Anchor::RIGHT, {inset, y}); }
    Node& Fill(Margin margin = {});
    // Stretches across the parent and keeps the vertical placement given before.
    Node& FillWidth(float left = 0, float right = 0);

    // Each makes the object a button and adds a listener. A method is called on the nearest component of its class at
    // or above the button, found at the click, so that copies of the button work too.
    template <class T, class Result, class... Parameters, class... Args>
    Node& OnClick(Result (T::*method)(Parameters...), Args... args) {
        return AddClickAction([=](SceneObject& button) { (Nearest<T>(button).*method)(args...); });
    }
    template <class T, class Result, class... Parameters, class... Args>
    Node& OnClick(Result (T::*method)(Parameters...) const, Args... args) {
        return AddClickAction([=](SceneObject& button) { (Nearest<T>(button).*method)(args...); });
    }
    Node& OnClick(std::function<void()> listener);

    // Outside any scene.
    std::unique_ptr<SceneObject> Build() const;
    // Under `parent`, or at the top of the scene.
    SceneObject& Spawn(SceneObject* parent = nullptr) const { return SceneObject::Adopt(Build(), parent); }
    // An object that lasts for the run, never wakes and is there to be instantiated.
    SceneObject& MakeTemplate() const;

private:
    template <class T>
    static T& Nearest(const SceneObject& object) {
        T* found = object.FindInParents<T>();
        return found ? *found : object.Get<T>();
    }
    Node& AddClickAction(Step action);

    std::string name;
    std::vector<Step> steps;
    std::vector<Node> children;
};

}  // namespace Daub
