// A scene that uses most of the engine's drawing at once: 600 lit blocks, a ball with a trail and particles, and a
// panel of kit widgets with a clipped 3D model. Its button and slider log what they are told.
#pragma once

namespace Daub {

void SpawnTestScene();
// Runs it in a window until that is closed.
void ShowTestScene();

}  // namespace Daub
