// Draws the scene: every camera in order, each followed by its overlays and its full-screen passes; the overlays
// without a camera come before the last camera's passes. Needs a current GL ES 3 context, and lives within the life of
// the Engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/spare_context.h"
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

    // Has the driver compile the code of each draw state that the asset "shaders/draw_states.txt" lists, in its order,
    // on that context on another thread; all but those that this renderer has drawn in. Once that is through, each Draw
    // also takes one of them into this context. Does nothing without a context.
    void RehearseInBackground(std::unique_ptr<SpareContext> context);
    // Waits for that work to end.
    void FinishRehearsal();
    // Each state that a call has been drawn in, in the order of their first calls, as lines of that asset.
    std::vector<std::string> DrawStatesUsed() const;

    // Of the last Draw.
    int DrawCalls() const;
    // The meshes and textures of which the graphics device holds a copy.
    int ResidentResources() const;

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> pipeline;
};

}  // namespace Daub
