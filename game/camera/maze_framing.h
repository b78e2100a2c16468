// Where the camera stands to show a whole maze from its fixed tilt: far enough for the maze's width to fit the view
// with room to spare, and moved along the maze, or further back, where the screens around it leave it less room.
#pragma once

#include "engine/math/math.h"

namespace Daub {

struct MazeFraming {
    // The camera's downward tilt, in degrees.
    static constexpr float X_ROTATION = 78;

    // Where the camera stands.
    Vec3 Position() const;

    // The camera looks down at the point (0, 0, lookAt) from this distance.
    float distance = 0;
    float lookAt = 0;
};

struct MazeView {
    // In cells: columns and rows.
    Vec2 size{0};
    // The vertical one, in degrees, and the view's width over its height.
    float fieldOfView = 0;
    float aspect = 1;
    // The free rows of the view, as heights from -1 at its bottom to 1 at its top.
    float lowest = -1;
    float highest = 1;
};

// The maze stays centred where it fits between the free rows, slides up or down as far as it must where it does not,
// and only where it is taller than the free rows does the camera step back.
MazeFraming FrameMaze(const MazeView& view);

// The view's heights, from -1 to 1, of the slab's lowest point, the foot of its near side, and of its highest one, the
// top of its far side.
struct MazeSpan {
    float lowest = 0;
    float highest = 0;
};
MazeSpan SpanOf(const MazeView& view, const MazeFraming& framing);

}  // namespace Daub
