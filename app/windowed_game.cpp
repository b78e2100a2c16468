#include "app/windowed_game.h"

#include <utility>

#include "app/application.h"
#include "app/frame_pacer.h"
#include "app/process.h"
#include "app/start_log.h"
#include "engine/audio/audio_output.h"
#include "engine/core/assets.h"
#include "engine/core/display.h"
#include "engine/render/renderer.h"
#include "engine/render/textures.h"
#include "engine/window/window.h"

namespace Daub {
namespace {

// How long a paused game sleeps before it looks at what has fallen due.
constexpr double PAUSED_SLEEP_SECONDS = 0.5;

}  // namespace

void RunInWindow(const LaunchOptions& options) {
    CatchQuitSignals();
    AudioDevice::SilenceLibraryMessages();
    std::optional<Application> application;
    Window::LoadDriverDuring([&] { application.emplace(options, OutsideEffects::CARRY_OUT); });
    Engine& engine = application->GetEngine();
    Window window({.size = options.size, .title = "Daub"});
    if (const auto icon = Textures::Load(Assets::Path("window-icon.png"))) window.SetIcon(*icon);
    Renderer renderer;
    AudioOutput audio;
    FramePacer pacer;
    StartLog startLog;
    bool rehearsing = false;

    const auto present = [&] {
        renderer.Present(window.PixelSize(), window.PictureArea());
        window.Swap();
    };
    while (!window.IsCloseRequested() && !HasCaughtQuitSignal() && !Engine::IsQuitRequested()) {
        const bool wasPaused = Engine::IsPaused();
        window.PumpEvents(wasPaused ? PAUSED_SLEEP_SECONDS : 0);
        const double elapsed = pacer.Lap();
        engine.SetPaused(window.HasLostFocus() || window.IsMinimized());

        if (Engine::IsPaused()) {
            engine.Idle(elapsed);
            // The window may have been uncovered or resized.
            if (!window.IsMinimized()) present();
        } else {
            engine.Update(wasPaused ? 0 : elapsed);
            renderer.Draw();
            present();
            startLog.OnFrameShown();
            // Once the first picture is up, while the start goes on, so that the first frames of a level do not wait
            // for the driver's compiler.
            if (!std::exchange(rehearsing, true)) renderer.RehearseInBackground(window.MakeSpareContext());
            engine.EndFrame();
        }
        audio.Update();
        pacer.WaitForNextFrame(Display::Current().targetFrameRate);
    }
}

}  // namespace Daub
