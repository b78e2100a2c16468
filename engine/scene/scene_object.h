// A named node of the scene tree: a transform, a layer, components and children. A parent owns its children.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Daub {

class UiRect;

// Whether a search also looks at and below inactive objects.
enum class Search { ACTIVE, ALL };
// Which placement an object keeps when it changes its parent.
enum class Keep { LOCAL, WORLD };

class SceneObject final : public Tracked {
public:
    // Outside any scene: nothing in it wakes until it is adopted.
    explicit SceneObject(std::string objectName);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // These three put an object under `parent`, or at the top of the scene when that is null.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    // A deep copy of a template or a live subtree, with the same name and local placement.
    SceneObject& Instantiate(SceneObject* newParent = nullptr) const;

    // Takes effect late in the frame.
    void Destroy();
    void DestroyNow();
    // Lets a top-level object and its children outlive a change of scene.
    void KeepAcrossScenes() { persistent = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // The names from the top of the scene down to here, for messages.
    std::string Path() const;
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Null at the top of the scene.
    SceneObject* Parent() const { return parent && !parent->isHolder ? parent : nullptr; }
    void SetParent(SceneObject* newParent, Keep keep = Keep::LOCAL);
    // Not to be walked while children are added, moved or destroyed at once.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& ChildAt(int index) const;
    int SiblingIndex() const;
    // Clamped to the number of siblings.
    void SetSiblingIndex(int index);
    bool IsBelowOrSame(const SceneObject& ancestor) const;

    // By the names of direct children, active or not: "Panel/TopBar". ".." is the parent. Find answers null where
    // Child throws.
    SceneObject* Find(std::string_view path) const;
    SceneObject& Child(std::string_view path) const;
    template <class T>
    T& Child(std::string_view path) const {
        return Child(path).Get<T>();
    }

    // Calls `visit` for this object and its descendants, parents first. The tree must not change meanwhile.
    template <class Visit>
    void ForEach(Search search, const Visit& visit) {
        if (search == Search::ACTIVE && !active) return;
        visit(*this);
        for (const auto& child : children) child->ForEach(search, visit);
    }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::is_copy_constructible_v<T>) {
            static_cast<Component&>(added).copier = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        Attach(std::move(component));
        return added;
    }
    // Destroys one of this object's components at once.
    void Remove(Component& component);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // T may be any base class or interface of a component. The Try and Find forms answer null where Get throws.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if constexpr (std::is_final_v<T>) {
                // Many times faster than a cast that fails. All components are in one program, so a type has one
                // address.
                const Component& each = *component;
                if (&typeid(each) == &typeid(T)) return static_cast<T*>(component.get());
            } else if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* match = TryGet<T>();
        if (!match) ThrowMissingComponent(typeid(T));
        return *match;
    }
    template <class T>
    T& GetOrAdd() {
        T* match = TryGet<T>();
        return match ? *match : Add<T>();
    }
    // The three searches include this object, active or not.
    template <class T>
    T* FindInParents() const {
        T* match = TryGet<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren(Search search = Search::ACTIVE) const {
        if (T* match = TryGet<T>()) return match;
        for (const auto& child : children) {
            if (search == Search::ACTIVE && !child->active) continue;
            if (T* match = child->FindInChildren<T>(search)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ACTIVE) const {
        std::vector<T*> matches;
        const auto collect = [&matches](const SceneObject& object) {
            if (T* match = object.TryGet<T>()) matches.push_back(match);
        };
        collect(*this);
        for (const auto& child : children) child->ForEach(search, collect);
        return matches;
    }

    // The rectangle of a UI object, without a search.
    UiRect* TryGetRect() const { return rect; }
    UiRect& GetRect() const;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(const Quat& value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }
    // A scale on top of the local one, for a layout that fits the object into the room it has while its local scale
    // is left to animations.
    float LayoutScale() const { return layoutScale; }
    void SetLayoutScale(float value);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    // Exact unless a rotated object lies below an unevenly scaled one.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void SetPosition(Vec3 value);
    void SetRotation(const Quat& value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    const Mat4& WorldMatrix() const {
        if (matrixIsStale) ComputeWorldMatrix();
        return worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    // An axis whose scale is zero maps to zero.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Copy() const;
    std::unique_ptr<SceneObject> Detach();
    void Link(std::unique_ptr<SceneObject> child);
    void RefreshActivation();
    void PropagateActivation(std::vector<Component*>& affected);
    void InvalidateMatrix();
    void ComputeWorldMatrix() const;
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    std::string name;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    UiRect* rect = nullptr;

    Vec3 localPosition{0};
    Quat localRotation = NO_ROTATION;
    Vec3 localScale{1};
    float layoutScale = 1;
    mutable Mat4 worldMatrix{1};
    mutable bool matrixIsStale = true;

    Layer layer = Layer::DEFAULT;
    bool active = true;
    bool activeInHierarchy = false;
    bool persistent = false;
    bool dying = false;
    // One of the World's unseen roots.
    bool isHolder = false;
};

}  // namespace Daub
