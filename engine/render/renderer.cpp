#include "engine/render/renderer.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <ranges>
#include <string_view>
#include <thread>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/assets.h"
#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/render/camera_crop.h"
#include "engine/render/pipeline/draw_rehearsal.h"
#include "engine/render/pipeline/overlay_pass.h"
#include "engine/render/pipeline/render_target.h"
#include "engine/render/pipeline/scene_survey.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader_warm_up.h"
#include "engine/scene/scene_object.h"

namespace Daub {
namespace {

constexpr std::string_view DRAW_STATES_ASSET = "shaders/draw_states.txt";

std::vector<DrawState> ListedDrawStates() {
    std::vector<DrawState> states;
    // The lines point into it.
    const std::string list = Assets::Read(DRAW_STATES_ASSET);
    for (const std::string_view line : LinesOfStateList(list)) {
        if (const std::optional<DrawState> state = DrawState::Parse(line)) {
            states.push_back(*state);
        } else {
            Log::Warning("\"{}\" in {} is not a draw state", line, DRAW_STATES_ASSET);
        }
    }
    return states;
}

// Says whether it got through them all.
bool Rehearse(const std::stop_token& stop, SpareContext& context, const std::vector<DrawState>& states) {
    if (!context.MakeCurrent()) return false;
    bool done = false;
    try {
        RenderTarget target;
        GpuResources resources;
        Painter painter(resources, target);
        painter.BeginFrame();
        DrawRehearsal rehearsal(painter, resources, target);
        for (const DrawState& state : states) {
            if (stop.stop_requested()) break;
            rehearsal.Perform(state);
        }
        glFinish();
        done = !stop.stop_requested();
    } catch (const std::exception&) {
        // A shader that does not compile is for the drawing thread to report.
    }
    context.Release();
    return done;
}

}  // namespace

struct Renderer::Pipeline {
    RenderTarget target;
    GpuResources resources;
    Painter painter{resources, target};
    DrawQueue queue{resources, painter};
    OverlayPass overlayPass{queue, painter};
    SceneSurvey scene;
    // Set before the thread starts, and only read while it runs.
    std::vector<DrawState> rehearsed;
    std::atomic<bool> isRehearsed = false;
    // The thread ends before its context, and before what it sets.
    std::unique_ptr<SpareContext> spareContext;
    std::jthread rehearsal;
    // Those of the rehearsed states that this context has made its own.
    size_t adopted = 0;
    std::optional<DrawRehearsal> adoption;

    // One a frame, as each costs some milliseconds even with the code on disk.
    void AdoptRehearsedState() {
        if (!isRehearsed) return;
        while (adopted < rehearsed.size()) {
            const DrawState& state = rehearsed[adopted++];
            if (std::ranges::count(painter.StatesUsed(), state) > 0) continue;
            if (!adoption) adoption.emplace(painter, resources, target);
            adoption->Perform(state);
            break;
        }
        if (adopted == rehearsed.size()) adoption.reset();
    }

    auto PassesOf(const Camera& camera) const {
        return scene.screenPasses |
               std::views::filter([&camera](const ScreenPass* pass) { return &pass->Object() == &camera.Object(); });
    }

    // Whether the camera's one pass may be left to the next camera's, which gives the same picture alone.
    bool LeavesPassTo(const Camera& camera, const Camera& next) const {
        auto own = PassesOf(camera);
        auto later = PassesOf(next);
        return std::ranges::distance(own) == 1 && std::ranges::distance(later) == 1 && own.front()->isProjection &&
               own.front()->DoesTheSameAs(*later.front());
    }

    // Leaves the finished picture in one of the target's plain ones.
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
        for (size_t i = first; i < scene.cameras.size(); ++i) {
            const Camera& camera = *scene.cameras[i];
            const bool isLast = i + 1 == scene.cameras.size();
            DrawCamera(camera, isLast);
            if (isLast || LeavesPassTo(camera, *scene.cameras[i + 1])) continue;
            for (const ScreenPass* pass : PassesOf(camera)) {
                overlayPass.Paint();
                painter.DrawScreenPass(*pass, target.Resolve());
            }
        }
        if (scene.cameras.empty()) AddOverlays(nullptr);
        overlayPass.PaintAndResolve(target);
        // They come after everything, so they can run on the plain picture, each into the other.
        if (scene.cameras.empty()) return;
        for (const ScreenPass* pass : PassesOf(*scene.cameras.back())) {
            if (painter.CanDraw(*pass)) painter.DrawScreenPass(*pass, target.GoOnOtherPlain());
        }
    }

    // What lies on top of everything belongs to the last camera's picture, so that its passes take that in too.
    void DrawCamera(const Camera& camera, bool isLast) {
        overlayPass.Paint();
        queue.Begin(View::OfWorld(camera, scene.lights));
        for (const SceneSurvey::Shown& shown : scene.drawables) {
            if (camera.layers & shown.layer) queue.Add(*shown.drawable);
        }
        const CameraCrop* crop = camera.Object().TryGet<CameraCrop>();
        queue.PaintWorld({{0, crop ? crop->bottom : 0}, Display::Current().size});
        glFlush();
        AddOverlays(&camera);
        if (isLast) AddOverlays(nullptr);
    }

    void AddOverlays(const Camera* camera) {
        for (const Overlay* overlay : scene.overlays) {
            if (overlay->OverlayCamera() == camera) overlayPass.Add(*overlay);
        }
    }
};

Renderer::Renderer() : pipeline(std::make_unique<Pipeline>()) {}

Renderer::~Renderer() = default;

void Renderer::RehearseInBackground(std::unique_ptr<SpareContext> context) {
    FinishRehearsal();
    pipeline->spareContext = std::move(context);
    if (!pipeline->spareContext) return;
    Log::Guarded([&] {
        pipeline->rehearsed = ListedDrawStates();
        // This context has compiled those already.
        std::erase_if(pipeline->rehearsed, [this](const DrawState& state) {
            return std::ranges::count(pipeline->painter.StatesUsed(), state) > 0;
        });
        pipeline->adopted = 0;
        pipeline->isRehearsed = false;
        pipeline->rehearsal = std::jthread([this](const std::stop_token& stop) {
            pipeline->isRehearsed = Rehearse(stop, *pipeline->spareContext, pipeline->rehearsed);
        });
    });
}

void Renderer::FinishRehearsal() {
    if (pipeline->rehearsal.joinable()) pipeline->rehearsal.join();
}

std::vector<std::string> Renderer::DrawStatesUsed() const {
    std::vector<std::string> lines;
    for (const DrawState& state : pipeline->painter.StatesUsed()) lines.push_back(state.ToText());
    return lines;
}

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
    // It would cut what is presented too.
    pipeline->painter.RemoveClip();
    pipeline->AdoptRehearsedState();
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
