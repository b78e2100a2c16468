// Plays the real game without a window, on virtual time, as a player would: by the pointer and the keys. Scripts
// (script.h), the whole-game tests and the benchmark all act through it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/files/temp_dir.h"
#include "engine/input/keyboard_key.h"
#include "engine/render/texture.h"
#include "tools/driver/frame_profile.h"

namespace Daub {

class Window;

// Something that the driver was asked to do could not be done.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr double DEFAULT_TIMEOUT = 20;

    // Without a data folder it uses a temporary one, and without a time it starts at the present.
    explicit Driver(LaunchOptions options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    // An orderly quit.
    ~Driver();

    void Step();
    void Wait(double seconds);
    // Throws when the condition does not come to hold in time; `what` completes "timed out waiting until ...".
    void Until(const std::function<bool()>& condition, std::string_view what, double timeout = DEFAULT_TIMEOUT);
    void Background(double seconds);

    // Points run from 0 to 1 from the top left.
    void Tap(Vec2 point) { Drag(point, point, 0); }
    void Drag(Vec2 from, Vec2 to, double seconds);
    // Throws when the object is missing, hidden, off screen or covered.
    void TapObject(std::string_view path);
    // One of R, U, L and D.
    void Swipe(char direction);
    // For whoever runs the frames themselves.
    static void QueueSwipe(char direction);
    void PressKey(KeyboardKey key, bool withShift = false);
    void Type(std::string text);
    void StepUntilInputIsSeen();

    Texture Picture();
    FrameProfile Profile(double seconds);
    // While a profile is set, every frame is drawn and recorded in it.
    void RecordInto(FrameProfile* target) { profile = target; }
    Renderer& GetRenderer();
    Engine& GetEngine() { return application.GetEngine(); }

    int ErrorCount() const { return errorCount; }
    int64_t FrameCount() const { return frameCount; }

private:
    int64_t frameCount = 0;
    int errorCount = 0;
    Log::Listener errorCounter;
    std::optional<TempDir> temporaryData;
    Application application;
    std::unique_ptr<Window> context;
    std::unique_ptr<Renderer> renderer;
    FrameProfile* profile = nullptr;
};

}  // namespace Daub
