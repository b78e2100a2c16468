/*
 * Walks the object tree depth first and sorts active components into the lists that a frame is
 * drawn from. Refresh empties the lists and starts at the root; Visit files one object's
 * components by role, then goes down into its active children. RoleOf keeps its answer for each
 * concrete type, and that table outlives a refresh while the lists do not.
 */
#include "engine/render/pipeline/scene_survey.h"

#include "engine/render/merged_renderer.h"
#include "engine/scene/world.h"

namespace Daub {
namespace {

// After its equals, so that these stay in tree order.
template <class T, class OrderOf>
void InsertInOrder(std::vector<const T*>& list, const T* item, OrderOf orderOf) {
    const auto before = [&](const T* a, const T* b) { return orderOf(*a) < orderOf(*b); };
    list.insert(std::upper_bound(list.begin(), list.end(), item, before), item);
}

}  // namespace

void SceneSurvey::Refresh() {
    cameras.clear();
    overlays.clear();
    lights.clear();
    screenPasses.clear();
    drawables.clear();
    Visit(World::Current().Root());
}

void SceneSurvey::Visit(const SceneObject& object) {
    const size_t drawablesBefore = drawables.size();
    bool hasOverlay = false;
    bool isMerged = false;
    for (const auto& owned : object.Components()) {
        const Component* component = owned.get();
        const Role role = RoleOf(*component);
        // Noted before the active test, so a switched-off overlay still keeps the drawables below
        // it out of the list.
        hasOverlay |= role == Role::OVERLAY;
        if (!component->IsActiveAndEnabled()) continue;
        switch (role) {
            case Role::NONE: break;
            case Role::MERGED: isMerged = true; [[fallthrough]];
            case Role::DRAWABLE:
                drawables.push_back({static_cast<const Drawable*>(component), MaskOf(object.GetLayer())});
                break;
            case Role::LIGHT: lights.push_back(static_cast<const Light*>(component)); break;
            case Role::SCREEN_PASS: screenPasses.push_back(static_cast<const ScreenPass*>(component)); break;
            case Role::CAMERA:
                InsertInOrder(cameras, static_cast<const Camera*>(component),
                              [](const Camera& each) { return each.order; });
                break;
            case Role::OVERLAY:
                InsertInOrder(overlays, dynamic_cast<const Overlay*>(component),
                              [](const Overlay& each) { return each.OverlayOrder(); });
                break;
        }
    }
    // An active merged renderer ends the descent, so lights, cameras and passes below it are not
    // found either.
    if (!isMerged) {
        for (const auto& child : object.Children()) {
            if (child->IsActive()) Visit(*child);
        }
    }
    // Drops what this object and its descendants added: with 5 before and 8 now, the last 3 go.
    // Lights and cameras from below stay.
    if (hasOverlay) drawables.resize(drawablesBefore);
}

SceneSurvey::Role SceneSurvey::RoleOf(const Component& component) {
    const auto [entry, isNew] = roles.try_emplace(&typeid(component), Role::NONE);
    Role& role = entry->second;
    if (!isNew) return role;
    // The last match wins, so the order matters: if MergedRenderer were tested before Drawable, it
    // would end as a plain drawable.
    if (dynamic_cast<const Drawable*>(&component)) role = Role::DRAWABLE;
    if (dynamic_cast<const MergedRenderer*>(&component)) role = Role::MERGED;
    if (dynamic_cast<const Camera*>(&component)) role = Role::CAMERA;
    if (dynamic_cast<const Light*>(&component)) role = Role::LIGHT;
    if (dynamic_cast<const ScreenPass*>(&component)) role = Role::SCREEN_PASS;
    if (dynamic_cast<const Overlay*>(&component)) role = Role::OVERLAY;
    return role;
}

}  // namespace Daub
