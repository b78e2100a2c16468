// The motions that the screens after a won level have in common. All run in real time.
#pragma once

#include "engine/scene/scene_object.h"

namespace Daub::ResultScreen {

// Grows the banner from nothing, and pops its child "Texts" in once it stands.
Routine ShowBanner(Ref<SceneObject> banner, float growSeconds);

// Activates a part of the screen with its appear animations.
void Reveal(SceneObject& part);
// Shrinks a revealed part away. It takes no more presses, since one would swell it again.
void Dismiss(SceneObject& part);

}  // namespace Daub::ResultScreen
