// The largest maze has over eight hundred wall faces, and drawing them one by one takes a good part of its frame.
#pragma once

namespace Daub {

class SceneObject;

// Has the blocks below `walls` drawn as one mesh, in which each straight run of like faces is a single face. They must
// be alike in height and material, and stand on a grid of whole units.
void MergeWalls(SceneObject& walls);

}  // namespace Daub
