#include "engine/render/renderer.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/display.h"
#include "engine/render/camera_crop.h"
#include "engine/render/pipeline/overlay_pass.h"
#include "engine/render/pipeline/render_target.h"
#include "engine/render/pipeline/scene_survey.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader_warm_up.h"
#include "engine/scene/scene_object.h"

namespace Daub {

struct Renderer::Pipeline {
    RenderTarget target;
    GpuResources resources;
    Painter painter{resources};
    DrawQueue queue{resources, painter};
    OverlayPass overlayPass{queue, painter};
    SceneSurvey scene;

    void DrawCameras() {
        // A camera that clears wipes out the work of those before it.
        size_t first = 0;
        for (size_t i = 0; i < scene.cameras.size(); ++i) {
            if (scene.cameras[i]->clearsColor) first = i;
        }
        const bool hasBackground = !scene.cameras.empty() && scene.cameras[first]->clearsColor;
        painter.Clear(hasBackground ? scene.cameras[first]->backgroundColor : Colors::BLACK);
        // Here and after each world, the device is set to work while the next things are still being gathered.
        glFlush();
        for (size_t i = first; i < scene.cameras.size(); ++i) DrawCamera(*scene.cameras[i]);
    }

    void DrawCamera(const Camera& camera) {
        overlayPass.Paint();
        queue.Begin(View::OfWorld(camera, scene.lights));
        for (const SceneSurvey::Shown& shown : scene.drawables) {
            if (camera.layers & shown.layer) queue.Add(*shown.drawable);
        }
        const CameraCrop* crop = camera.Object().TryGet<CameraCrop>();
        queue.PaintWorld({{0, crop ? crop->bottom : 0}, Display::Current().size});
        glFlush();
        AddOverlays(&camera);
        for (const ScreenPass* pass : scene.screenPasses) {
            if (&pass->Object() != &camera.Object()) continue;
            overlayPass.Paint();
            painter.DrawScreenPass(*pass, target.Resolve());
        }
    }

    void AddOverlays(const Camera* camera) {
        for (const Overlay* overlay : scene.overlays) {
            if (overlay->OverlayCamera() == camera) overlayPass.Add(*overlay);
        }
    }
};

Renderer::Renderer() : pipeline(std::make_unique<Pipeline>()) {}

Renderer::~Renderer() = default;

bool Renderer::HasPendingCapture() {
    return ScreenCapture::IsPending();
}

void Renderer::Draw() {
    pipeline->resources.ReleaseDead();
    pipeline->target.Bind(Display::Current().size);
    for (const std::string& shader : std::exchange(RunState<ShaderWarmUp>().pending, {}))
        pipeline->painter.WarmUp(shader);
    pipeline->scene.Refresh();
    pipeline->painter.BeginFrame();
    pipeline->DrawCameras();
    pipeline->AddOverlays(nullptr);
    pipeline->overlayPass.PaintAndResolve(pipeline->target);
    // It would cut what is presented too.
    pipeline->painter.RemoveClip();
    if (HasPendingCapture()) ScreenCapture::Deliver(Capture());
}

void Renderer::Present(Vec2i windowSize, Rect pictureArea) {
    pipeline->target.Present(windowSize, pictureArea);
}

void Renderer::Finish() {
    glFinish();
}

Texture Renderer::Capture() {
    return pipeline->target.Read();
}

int Renderer::DrawCalls() const {
    return pipeline->painter.DrawCalls();
}

int Renderer::ResidentResources() const {
    return pipeline->resources.Count();
}

}  // namespace Daub
