// The seam between the UI and the renderer. An overlay, in practice a canvas, takes its whole subtree out of the
// cameras' ordinary drawing and lists it in painting order instead: flat triangles, and 3D objects in between.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace Daub {

class Camera;
class SceneObject;

struct FlatVertex {
    enum class Mode : uint8_t { TEXTURE, GREY_TEXTURE, DISTANCE_FIELD, SOLID };

    // In pixels from the bottom left of the picture.
    Vec2 position{0};
    Vec2 uv{0};
    // Straight alpha.
    Color color;
    Mode mode = Mode::TEXTURE;
    // For a distance field: the value at the shape's edge, and the change of the value over which the edge fades.
    float edge = 0.5F;
    float softness = 0;
};

struct OverlayList {
    struct Item {
        // In pixels.
        Rect clip;
        // Either a run of indices with its texture (null for SOLID)...
        const Texture* texture = nullptr;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        // ...or an object (without its children) that carries a mesh, particles or the like.
        const SceneObject* object = nullptr;
        float alpha = 1;
        // An object that shares its depth with the one before it, and has the same clip and alpha.
        bool continuesRun = false;
        // Whether it has edges that only multisampling makes smooth.
        bool hasHardEdges = false;
    };

    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Item> items;
};

// Implemented by a component. The renderer finds it while it walks the scene.
class Overlay {
public:
    virtual ~Overlay() = default;

    // The camera after whose objects it is drawn, and which also sees its 3D objects; it is not drawn while that
    // camera is off. Null for an overlay on top of all cameras, whose world units are pixels.
    virtual const Camera* OverlayCamera() const = 0;
    // Among the overlays of one camera, lower ones are drawn first.
    virtual int OverlayOrder() const = 0;
    virtual void AppendTo(OverlayList& list) const = 0;
};

}  // namespace Daub
