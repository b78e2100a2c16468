/*
 * Keeps a tree of objects in which each parent owns its children, and derives activity and world
 * placement from the chain of parents. Changes to the tree go through Link and Detach, which move
 * ownership, and RefreshActivation then brings flags and components into line with the new place.
 * World matrices are computed on demand and marked stale downwards. Destroyed objects and removed
 * components are handed to the World, which holds their memory for a while, as their own code may
 * still be on the call stack.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"

namespace Daub {
namespace {

// Works axis by axis, so one flat axis does not spoil the others: (6, 4, 2) divided by (2, 0, 4)
// gives (3, 0, 0.5).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& adopted = *object;
    (parent ? *parent : World::Current().Root()).Link(std::move(object));
    // Must follow Link, because activity depends on the parent. Until then the subtree is
    // inactive.
    adopted.RefreshActivation();
    return adopted;
}

SceneObject& SceneObject::Instantiate(SceneObject* newParent) const {
    return Adopt(Copy(), newParent);
}

// Builds the copy without a parent, so it stays inactive while it is filled and its components are
// synchronised as a whole when Adopt links it. The persistent mark is not carried over. If a
// component cannot be copied, the exception frees the part built so far.
std::unique_ptr<SceneObject> SceneObject::Copy() const {
    auto copy = std::make_unique<SceneObject>(name);
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    copy->layoutScale = layoutScale;
    copy->layer = layer;
    copy->active = active;
    for (const auto& component : components) {
        const Component& original = *component;
        if (!original.copier) throw std::runtime_error(TypeName(typeid(original)) + " cannot be copied");
        copy->Attach(original.copier(original));
    }
    for (const auto& child : children) copy->Link(child->Copy());
    return copy;
}

void SceneObject::Destroy() {
    World::Current().QueueDestroy(*this);
}

// Runs in passes over the whole subtree: mark as dying, deactivate, call OnDestroy, mark as
// destroyed, and last give up the memory. Callbacks therefore run while every object they may
// reach in the subtree still exists.
void SceneObject::DestroyNow() {
    if (dying) return;
    // The mark makes a nested DestroyNow from a callback return at once, and forces the activity
    // of the subtree to false in the refresh below.
    ForEach(Search::ALL, [](SceneObject& object) { object.dying = true; });
    RefreshActivation();

    // Collected before any OnDestroy runs, since a callback may change the tree and ForEach
    // forbids that. Clearing `awake` here gives each component at most one OnDestroy.
    std::vector<Component*> woken;
    ForEach(Search::ALL, [&woken](const SceneObject& object) {
        for (const auto& component : object.components) {
            if (std::exchange(component->awake, false)) woken.push_back(component.get());
        }
    });
    for (Component* component : woken) Log::Guarded([component] { component->OnDestroy(); });

    ForEach(Search::ALL, [](SceneObject& object) {
        object.MarkDestroyed();
        for (const auto& component : object.components) component->MarkDestroyed();
    });
    // An object without a parent, such as the World's root, has no owner in the tree to be taken
    // from and stays where it is.
    if (parent) World::Current().Bury(Detach());
}

// Parent() hides the World's holders, so the recursion ends at the top-level object and the
// holder's name does not appear.
std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActivation();
}

void SceneObject::RefreshActivation() {
    // The flags change first and the callbacks run afterwards, because they may change the tree.
    std::vector<Component*> affected = World::Current().BorrowList();
    PropagateActivation(affected);
    for (Component* component : affected) component->SyncActivation();
    World::Current().ReturnList(std::move(affected));
}

// An object is active in the hierarchy when it is switched on, not dying, and its parent is active
// too; a holder needs no parent. Components are gathered parents first.
void SceneObject::PropagateActivation(std::vector<Component*>& affected) {
    const bool value = active && !dying && (isHolder || (parent && parent->activeInHierarchy));
    // Stopping here is enough, because descendants depend on this result. Switching on a child
    // below an inactive parent, for example, leaves its value false and touches nothing.
    if (value == activeInHierarchy) return;
    activeInHierarchy = value;
    for (const auto& component : components) {
        if (!value) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->PropagateActivation(affected);
}

// Moving to the present parent does nothing and keeps the sibling position. Otherwise the object
// becomes the last child of its new parent.
void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& holder = newParent ? *newParent : World::Current().Root();
    if (&holder == parent) return;
    // An object without a parent has no owner to be detached from; Adopt is the way in for those.
    // Moving below itself would cut the subtree off in a cycle.
    if (!parent || holder.IsBelowOrSame(*this)) {
        throw std::runtime_error(fmt::format(R"("{}" cannot move under "{}")", Path(), holder.Path()));
    }
    if (keep == Keep::WORLD) {
        // World values are read before Detach, as they depend on the old parent.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        // Solves for the local scale: a world scale of 6 under a holder scaled by 2, with a layout
        // scale of 1.5, gives 6 / (2 * 1.5) = 2. Link invalidates the matrix afterwards, so the
        // plain assignment is enough.
        localScale = DivideOrZero(WorldScale(), holder.WorldScale() * layoutScale);
        holder.Link(Detach());
        SetPosition(position);
        SetRotation(rotation);
    } else {
        holder.Link(Detach());
    }
    RefreshActivation();
}

// The parent is set first, because FollowParent and later matrix reads go by it. Activation is
// left to the caller.
void SceneObject::Link(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->InvalidateMatrix();
    if (child->rect) child->rect->FollowParent();
    children.push_back(std::move(child));
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy this
// object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

SceneObject& SceneObject::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::runtime_error(fmt::format("\"{}\" has no child number {}", Path(), index));
    }
    return *children[index];
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    // From the back, where pools take their pieces away.
    int index = parent->ChildCount() - 1;
    while (parent->children[index].get() != this) --index;
    return index;
}

// Rotates only the stretch between the two places, so the other siblings keep their order. With A
// B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

bool SceneObject::IsBelowOrSame(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelowOrSame(ancestor));
}

// Takes one name off the path and lets the child search for the rest. Siblings may share a name:
// if the first match lacks the remainder, the next one is tried.
SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const auto descend = [&](SceneObject* from) {
        // The check for npos also keeps `slash + 1` from wrapping to 0, which would search for the
        // whole path again.
        return !from || slash == std::string_view::npos ? from : from->Find(path.substr(slash + 1));
    };
    if (first == "..") return descend(Parent());
    for (const auto& child : children) {
        if (child->name != first) continue;
        if (SceneObject* found = descend(child.get())) return found;
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) const {
    SceneObject* found = Find(path);
    if (!found) throw std::runtime_error(fmt::format(R"("{}" has no child "{}")", Path(), path));
    return *found;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // The owner must be known before the rectangle or the activation is brought up to date.
    added.object = this;
    if (auto* addedRect = dynamic_cast<UiRect*>(&added)) {
        rect = addedRect;
        rect->FollowParent();
    }
    added.SyncActivation();
}

void SceneObject::Remove(Component& component) {
    component.StopAllRoutines();
    component.SetEnabled(false);
    if (component.awake) Log::Guarded([&component] { component.OnDestroy(); });
    component.MarkDestroyed();
    if (&component == rect) rect = nullptr;

    // An object of its own carries it to the end of the frame, since its code may still be running.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    auto carrier = std::make_unique<SceneObject>(name);
    carrier->components.push_back(std::move(*place));
    components.erase(place);
    World::Current().Bury(std::move(carrier));
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

UiRect& SceneObject::GetRect() const {
    if (!rect) ThrowMissingComponent(typeid(UiRect));
    return *rect;
}

void SceneObject::SetLocalPosition(Vec3 value) {
    localPosition = value;
    InvalidateMatrix();
}

void SceneObject::SetLocalRotation(const Quat& value) {
    // Unit length is what lets SetRotation and ToLocal use the conjugate as the inverse.
    localRotation = glm::normalize(value);
    InvalidateMatrix();
}

void SceneObject::SetLocalScale(Vec3 value) {
    localScale = value;
    InvalidateMatrix();
}

void SceneObject::SetLayoutScale(float value) {
    if (layoutScale == value) return;
    layoutScale = value;
    InvalidateMatrix();
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    const Vec3 own = localScale * layoutScale;
    return parent ? parent->WorldScale() * own : own;
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void SceneObject::SetRotation(const Quat& value) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

// Undoes the transforms from the top of the tree down, and in each object position, then rotation,
// then scale. At position 10 with scale 2 and no rotation, world 16 becomes (16 - 10) / 2 = 3.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale * layoutScale);
}

void SceneObject::InvalidateMatrix() {
    // Everything below a stale matrix is stale already.
    if (std::exchange(matrixIsStale, true)) return;
    for (const auto& child : children) child->InvalidateMatrix();
}

// Asking the parent for its matrix refreshes all ancestors first, so a fresh matrix never lies
// below a stale one. InvalidateMatrix relies on this when it stops early.
void SceneObject::ComputeWorldMatrix() const {
    worldMatrix = ComposeMatrix(localPosition, localRotation, localScale * layoutScale);
    if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
    matrixIsStale = false;
}

}  // namespace Daub
