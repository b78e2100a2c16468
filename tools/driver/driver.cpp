/*
 * Plays the game from code, one frame of fixed length at a time. Waits and gestures all advance it
 * through Step; gestures queue input events and then step until the queue is empty, except
 * QueueSwipe, which leaves the stepping to its caller. Callers give points as fractions of the
 * picture, which are turned into pixels on the way to the input queue. Once the game has quit,
 * Step throws, while Wait just ends early. The window and renderer are made when first needed.
 */
#include "tools/driver/driver.h"

#include "engine/core/display.h"
#include "engine/input/input_devices.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

// As a fraction of the picture's width: three times what the game takes for a swipe.
constexpr float SWIPE_LENGTH = 0.085F;
constexpr Vec2 MIDDLE{0.5F};
// A paused game looks at the clock this often, up to a number of times that keeps a pause of years quick.
constexpr double PAUSE_STEP_SECONDS = 60;
constexpr int64_t MAX_PAUSE_STEPS = 10'000;

// Rounds to the nearest frame, so less than half a frame is none.
int64_t FramesIn(double seconds) {
    return std::llround(seconds / Driver::FRAME_SECONDS);
}

// Fractions count y down from the top and pixels count it up from the bottom: (0.25, 0.25) on a
// 540x960 display is (135, 720).
Vec2 ToPixels(Vec2 point) {
    return Vec2(point.x, 1 - point.y) * Vec2(Display::Current().size);
}

Vec2 FromPixels(Vec2 pixels) {
    const Vec2 fractions = pixels / Vec2(Display::Current().size);
    return {fractions.x, 1 - fractions.y};
}

Vec2 SwipeEnd(char direction) {
    constexpr std::string_view LETTERS = "RULD";
    const size_t quarterTurns = LETTERS.find(direction);
    if (quarterTurns == std::string_view::npos)
        throw DriverError(fmt::format("{} is not one of R, U, L, D", direction));
    const Vec3 way = AngleAxis(90 * static_cast<float>(quarterTurns), {0, 0, 1}) * Vec3(SWIPE_LENGTH, 0, 0);
    return FromPixels(ToPixels(MIDDLE) + Vec2(way) * Display::Current().Width());
}

LaunchOptions WithDataFolder(LaunchOptions options, std::optional<TempDir>& temporary) {
    if (options.dataDir.empty()) options.dataDir = temporary.emplace().Path();
    return options;
}

}  // namespace

// Members are initialised in the order the class declares them, so temporaryData has to be
// declared before application, whose initializer may fill it.
Driver::Driver(LaunchOptions options)
    : errorCounter([this](Log::Level level, std::string_view) { errorCount += level == Log::Level::ERROR ? 1 : 0; }),
      application(WithDataFolder(std::move(options), temporaryData), OutsideEffects::LOG_ONLY) {
    // From here on the clock moves with the frames, also when it started as the machine's.
    WallClock::SetLocal(WallClock::LocalNow());
}

Driver::~Driver() = default;

void Driver::Step() {
    if (Engine::IsQuitRequested()) throw DriverError("the game has quit");
    ++frameCount;
    Engine& engine = application.GetEngine();
    engine.SettleBackgroundWork();
    if (profile) return profile->RunFrame(engine, GetRenderer(), FRAME_SECONDS);
    engine.Update(FRAME_SECONDS);
    // Outside a profile, a frame is drawn only when a capture waits for it, which keeps long waits
    // quick.
    if (Renderer::HasPendingCapture()) GetRenderer().Draw();
    engine.EndFrame();
}

void Driver::Wait(double seconds) {
    for (int64_t frame = 0; frame < FramesIn(seconds) && !Engine::IsQuitRequested(); ++frame) Step();
}

// The condition is checked before each step and once more after the last, so one that already
// holds costs no frame.
void Driver::Until(const std::function<bool()>& condition, std::string_view what, double timeout) {
    for (int64_t frame = 0; !condition(); ++frame) {
        if (frame >= FramesIn(timeout))
            throw DriverError(fmt::format("timed out after {} s waiting until {}", timeout, what));
        Step();
    }
}

void Driver::Background(double seconds) {
    Engine& engine = application.GetEngine();
    engine.SetPaused(true);
    // 600 s makes 10 steps of 60 s, 10 s makes a single step, and 30 days would make 43,200, so it
    // is cut to 10,000 steps of 259.2 s.
    const int64_t steps = std::clamp<int64_t>(std::llround(seconds / PAUSE_STEP_SECONDS), 1, MAX_PAUSE_STEPS);
    for (int64_t i = 0; i < steps; ++i) engine.Idle(seconds / static_cast<double>(steps));
    engine.SetPaused(false);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    InputDevices& input = InputDevices::Current();
    input.QueueTouch(TouchPhase::BEGAN, ToPixels(from));
    StepUntilInputIsSeen();
    // A finger rests for a moment before it moves on or lifts.
    Step();
    // A press held in place may have no moves at all, but a real drag needs at least one to reach
    // its end.
    const int64_t frames = from == to ? FramesIn(seconds) : std::max<int64_t>(FramesIn(seconds), 1);
    for (int64_t frame = 1; frame <= frames; ++frame) {
        input.QueueTouch(TouchPhase::MOVED,
                         ToPixels(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
        Step();
    }
    input.QueueTouch(TouchPhase::ENDED, ToPixels(to));
    StepUntilInputIsSeen();
}

void Driver::TapObject(std::string_view path) {
    const SceneObject& object = ObjectView::Require(path);
    if (const std::optional<std::string> reason = ObjectView::WhyNotTappable(object)) {
        throw DriverError(fmt::format("{} is {}", path, *reason));
    }
    // ScreenCenter answers in pixels, and Tap takes fractions.
    Tap(FromPixels(ObjectView::ScreenCenter(object)));
}

void Driver::Swipe(char direction) {
    Drag(MIDDLE, SwipeEnd(direction), FRAME_SECONDS);
}

// Takes no step itself, so it can be called from inside a loop that already runs the frames, as
// the maze-play scenario does.
void Driver::QueueSwipe(char direction) {
    InputDevices& input = InputDevices::Current();
    input.QueueTouch(TouchPhase::BEGAN, ToPixels(MIDDLE));
    input.QueueTouch(TouchPhase::MOVED, ToPixels(SwipeEnd(direction)));
    input.QueueTouch(TouchPhase::ENDED, ToPixels(SwipeEnd(direction)));
}

void Driver::PressKey(KeyboardKey key, bool withShift) {
    InputDevices& input = InputDevices::Current();
    if (withShift) input.QueueKey(KeyboardKey::LEFT_SHIFT, true);
    input.QueueKey(key, true);
    input.QueueKey(key, false);
    if (withShift) input.QueueKey(KeyboardKey::LEFT_SHIFT, false);
    StepUntilInputIsSeen();
}

void Driver::Type(std::string text) {
    InputDevices::Current().QueueText(std::move(text));
    StepUntilInputIsSeen();
}

// Draws the scene as it stands, without a step, so the game's clock does not move.
Texture Driver::Picture() {
    GetRenderer().Draw();
    return GetRenderer().Capture();
}

FrameProfile Driver::Profile(double seconds) {
    FrameProfile result;
    RecordInto(&result);
    Wait(seconds);
    // The result is a local, so recording into it has to end before it is returned.
    RecordInto(nullptr);
    return result;
}

Renderer& Driver::GetRenderer() {
    if (!renderer) {
        // The window comes first because it brings the GL context that the renderer needs.
        context = std::make_unique<Window>(WindowOptions{.size = Display::Current().size, .offscreen = true});
        renderer = std::make_unique<Renderer>();
    }
    return *renderer;
}

void Driver::StepUntilInputIsSeen() {
    while (InputDevices::Current().HasQueuedEvents()) Step();
}

}  // namespace Daub
