// Draws the scene: every camera in order, each followed by its overlays and its full-screen pass, and then the overlays
// without a camera. Needs a current GL ES 3 context, and lives within the life of the Engine.
#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace Daub {

class Renderer {
public:
    // Throws a StartupError when a shader is missing or does not compile.
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Whether something waits for a picture, so that whoever does not draw every frame should draw this one.
    static bool HasPendingCapture();

    // Draws at the display's size, with 4x multisampling, into a picture of the renderer's own.
    void Draw();
    // Puts that picture into the window, with bars around it. The area is in pixels from the bottom left.
    void Present(Vec2i windowSize, Rect pictureArea);
    // Waits until the drawing has really been done.
    void Finish();
    // The picture last drawn.
    Texture Capture();

    // Of the last Draw.
    int DrawCalls() const;
    // The meshes and textures of which the graphics device holds a copy.
    int ResidentResources() const;

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> pipeline;
};

}  // namespace Daub
