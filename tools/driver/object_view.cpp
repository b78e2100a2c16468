/*
 * Finds scene objects by path and tells whether and where a player would see them. Paths are
 * resolved by one recursive search, first among what is switched on and, for Find, then among
 * everything. Visibility and tapping build on that: hidden and off-screen objects are ruled out
 * before a raycast at the object's centre tells what would take the tap. UI objects are placed
 * through their canvas, others through a camera that draws their layer.
 */
#include "tools/driver/object_view.h"

#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/screen_mapping.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "framework/core/utils/p_math.h"
#include "tools/driver/driver.h"

namespace Daub::ObjectView {
namespace {

bool IsUi(const SceneObject& object) {
    return object.TryGetRect() && Canvas::RootOf(object);
}

// A screen may be put away by switching its canvas off, which leaves its objects active.
bool IsSwitchedOn(const SceneObject& object) {
    const auto* canvas = object.TryGet<Canvas>();
    return object.IsActive() && (!canvas || canvas->IsEnabled());
}

bool IsOffScreen(const SceneObject& object) {
    return !Rect{Vec2(0), Display::Current().size}.Contains(ScreenCenter(object));
}

// A name may match at any depth below the one before it, so "WinMenu/NextButton" also finds a
// button nested in a panel of WinMenu. Direct children are tried before deeper ones, and when the
// rest of the path is not found below one match, the next of the same name is tried.
SceneObject* FindBelow(const SceneObject& parent, std::string_view path, Search search) {
    const size_t slash = path.find('/');
    const auto counts = [search](const SceneObject& object) { return search == Search::ALL || IsSwitchedOn(object); };
    for (const auto& child : parent.Children()) {
        if (child->Name() != path.substr(0, slash) || !counts(*child)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (SceneObject* found = FindBelow(*child, path.substr(slash + 1), search)) return found;
    }
    for (const auto& child : parent.Children()) {
        if (child->Children().empty() || (search == Search::ACTIVE && !child->IsActive())) continue;
        // Looking for a canvas is slow, and so is left until there is a find.
        if (SceneObject* found = FindBelow(*child, path, search); found && counts(*child)) return found;
    }
    return nullptr;
}

// The first enabled camera that draws the object's layer, or null when none does.
const Camera* CameraOf(const SceneObject& object) {
    for (const Camera* camera : World::Current().Root().FindAllInChildren<Camera>()) {
        if (camera->IsEnabled() && (camera->layers & MaskOf(object.GetLayer())) != 0) return camera;
    }
    return nullptr;
}

const std::string* OwnText(const SceneObject& object) {
    if (const auto* label = object.TryGet<Text>()) return &label->text;
    const auto* worldLabel = object.TryGet<WorldText>();
    return worldLabel ? &worldLabel->text : nullptr;
}

// Depth first. The object's own label wins even if its text is empty, as only the pointer is
// tested; after that the first label below an active child is taken.
const std::string* FirstText(const SceneObject& object) {
    const std::string* text = OwnText(object);
    for (const auto& child : object.Children()) {
        if (!text && child->IsActive()) text = FirstText(*child);
    }
    return text;
}

void AppendTree(std::string& lines, const SceneObject& object, size_t depth) {
    lines.append(2 * depth, ' ').append(object.Name());
    if (const std::string* text = OwnText(object)) lines += " \"" + *text + "\"";
    lines += IsSwitchedOn(object) ? "\n" : " (inactive)\n";
    for (const auto& child : object.Children()) AppendTree(lines, *child, depth + 1);
}

}  // namespace

// One ancestor that is switched off or wholly transparent is enough, so the walk goes up to the
// root.
bool IsHidden(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        const auto* group = each->TryGet<CanvasGroup>();
        if (!IsSwitchedOn(*each) || (group && group->alpha <= 0)) return true;
    }
    return IsUi(object) && ScreenMapping::Of(object).IsCollapsed();
}

SceneObject* Find(std::string_view path) {
    SceneObject* active = FindBelow(World::Current().Root(), path, Search::ACTIVE);
    // The second search lets an object that is switched off be found too, so it can be reported as
    // hidden rather than missing. An active object of the same path goes first.
    return active ? active : FindBelow(World::Current().Root(), path, Search::ALL);
}

SceneObject& Require(std::string_view path) {
    SceneObject* object = Find(path);
    if (!object) throw DriverError(fmt::format("there is no object {}", path));
    return *object;
}

bool IsShown(std::string_view path) {
    const SceneObject* object = FindBelow(World::Current().Root(), path, Search::ACTIVE);
    // Only UI has to be on screen for this; an object in the world counts as shown wherever the
    // camera looks.
    return object && !IsHidden(*object) && !(IsUi(*object) && IsOffScreen(*object));
}

std::optional<std::string> WhyNotTappable(const SceneObject& object) {
    if (IsHidden(object)) return "hidden";
    if (IsOffScreen(object)) return "off screen";
    const SceneObject* hit = UiEventSystem::Raycast(ScreenCenter(object));
    if (!hit) {
        // A control that lets the pointer through is on its way out.
        return object.TryGet<Control>() ? std::optional<std::string>("hidden") : std::nullopt;
    }
    // A hit on a part of the object, such as a button's label, counts as its own, and so does a
    // hit on something that contains it.
    if (hit->IsBelowOrSame(object) || object.IsBelowOrSame(*hit)) return std::nullopt;
    return "covered by " + hit->Path();
}

Vec2 ScreenCenter(const SceneObject& object) {
    if (IsUi(object)) return UiEventSystem::ScreenCenterOf(object);
    const Camera* camera = CameraOf(object);
    // With no camera the point is (-1, -1), outside the display, so IsOffScreen holds for the
    // object.
    return camera ? Vec2(camera->WorldToScreen(object.Position())) : Vec2(-1);
}

Rect ScreenRect(const SceneObject& object) {
    if (IsUi(object)) return ScreenMapping::Of(object).ToScreen(object.GetRect().LocalRect());
    const Camera* camera = CameraOf(object);
    return camera ? camera->ScreenRect(PMath::GetBounds(object)) : Rect{};
}

std::string TextOf(std::string_view path) {
    const std::string* text = FirstText(Require(path));
    if (!text) throw DriverError(fmt::format("{} has no label", path));
    return *text;
}

std::string Tree(std::string_view path) {
    std::string lines;
    if (!path.empty()) {
        AppendTree(lines, Require(path), 0);
    } else {
        // The root itself is left out, and its children start without indentation.
        for (const auto& object : World::Current().Root().Children()) AppendTree(lines, *object, 0);
    }
    return lines;
}

}  // namespace Daub::ObjectView
