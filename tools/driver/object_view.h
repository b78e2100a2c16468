// What a player can see of the scene's objects. A path is object names joined by "/", each found anywhere below the
// one before, active objects first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace Daub::ObjectView {

// Find answers null where Require throws a DriverError.
SceneObject* Find(std::string_view path);
SceneObject& Require(std::string_view path);

// Active, and if it is UI, neither switched off, faded out, shrunk to nothing nor off screen.
bool IsShown(std::string_view path);
// Inactive, or UI that is switched off, faded out or shrunk to nothing.
bool IsHidden(const SceneObject& object);
// "hidden", "off screen" or "covered by ...".
std::optional<std::string> WhyNotTappable(const SceneObject& object);
// In pixels from the bottom left.
Vec2 ScreenCenter(const SceneObject& object);
// In pixels from the bottom left: a UI object's rectangle, or the upright one around what is drawn of an object and
// the objects below it.
Rect ScreenRect(const SceneObject& object);

// Of the object's label, or of the first one below it.
std::string TextOf(std::string_view path);
// One line for each object, indented by depth; the whole scene for an empty path.
std::string Tree(std::string_view path);

}  // namespace Daub::ObjectView
