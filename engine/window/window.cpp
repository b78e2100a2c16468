/*
 * Wraps SDL for one visible window: start-up, event translation and buffer swapping. Video is
 * started by LoadDriverDuring or else by the constructor, which then makes the window and its
 * context. From then on PumpEvents drains SDL's queue through Handle, which queues keys, text,
 * scrolling and touches for InputDevices and records the close, focus and minimised state;
 * afterwards it refreshes the Display, whose vertical sync setting Swap reads. Mouse and finger
 * positions go through ToPicture, so that they are measured from the picture's bottom left corner.
 */
#include "engine/window/window.h"

#include <thread>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/display.h"
#include "engine/core/startup_error.h"
#include "engine/input/input_devices.h"
#include "engine/render/texture.h"
#include "engine/window/picture_area.h"

namespace Daub {
namespace {

const Vec2i SMALLEST_WINDOW{180, 320};
const Vec2i ASSUMED_DESKTOP{1920, 1080};
// The mouse is finger 0, so a touch screen's fingers count from 1.
constexpr int FINGER_ID_RANGE = 1 << 20;

// The order matters: SDL reads the driver hint while it initialises, and the context attributes
// have to be set before a window is created. On false, SDL_GetError still tells the reason.
bool ConnectToDisplay(bool offscreen) {
    // Signals are the program's business: without a window, nobody would pump the event that the library makes of one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise a finger would arrive a second time as a mouse and be queued as two touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself the library falls back to its offscreen driver, and the game would run unseen.
    const char* desktopDrivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // At default priority an SDL_VIDEODRIVER set in the environment wins over this choice;
    // offscreen overrides even that.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktopDrivers,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return true;
}

// Once and for good: the driver is slow to load, and leaks when it is unloaded.
void LoadDriver() {
    // SDL counts the loads. This one has no matching unload, so the driver stays when the last
    // window that uses it is destroyed.
    SDL_GL_LoadLibrary(nullptr);
}

void StartVideo(bool offscreen) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
    if (!ConnectToDisplay(offscreen)) throw StartupError(fmt::format("no display: {}", SDL_GetError()));
    LoadDriver();
}

Vec2i DesktopSize() {
    SDL_Rect bounds{};
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? Vec2i(bounds.w, bounds.h) : ASSUMED_DESKTOP;
}

std::optional<KeyboardKey> ToKey(SDL_Keycode code) {
    // The cast counts on KeyboardKey beginning with the letters in order: SDLK_c becomes 2. Digits
    // and other keys not listed give nothing; what they type arrives as SDL_TEXTINPUT instead.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<KeyboardKey>(code - SDLK_a);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyboardKey::ESCAPE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyboardKey::RETURN;
        case SDLK_BACKSPACE: return KeyboardKey::BACKSPACE;
        case SDLK_DELETE: return KeyboardKey::DELETE;
        case SDLK_TAB: return KeyboardKey::TAB;
        case SDLK_SPACE: return KeyboardKey::SPACE;
        case SDLK_HOME: return KeyboardKey::HOME;
        case SDLK_END: return KeyboardKey::END;
        case SDLK_LEFT: return KeyboardKey::LEFT_ARROW;
        case SDLK_RIGHT: return KeyboardKey::RIGHT_ARROW;
        case SDLK_UP: return KeyboardKey::UP_ARROW;
        case SDLK_DOWN: return KeyboardKey::DOWN_ARROW;
        case SDLK_LSHIFT: return KeyboardKey::LEFT_SHIFT;
        case SDLK_RSHIFT: return KeyboardKey::RIGHT_SHIFT;
        case SDLK_BACKQUOTE: return KeyboardKey::BACK_QUOTE;
        case SDLK_PERIOD: return KeyboardKey::PERIOD;
        case SDLK_COMMA: return KeyboardKey::COMMA;
        case SDLK_SLASH: return KeyboardKey::SLASH;
        case SDLK_SEMICOLON: return KeyboardKey::SEMICOLON;
        case SDLK_QUOTE: return KeyboardKey::QUOTE;
        case SDLK_LEFTBRACKET: return KeyboardKey::LEFT_BRACKET;
        case SDLK_RIGHTBRACKET: return KeyboardKey::RIGHT_BRACKET;
        default: return std::nullopt;
    }
}

void QueueKey(const SDL_KeyboardEvent& event) {
    const std::optional<KeyboardKey> key = ToKey(event.keysym.sym);
    // Only the keys that edit text repeat; a held Escape must not close one screen after another.
    const bool repeats = key == KeyboardKey::BACKSPACE || key == KeyboardKey::DELETE ||
                         key == KeyboardKey::LEFT_ARROW || key == KeyboardKey::RIGHT_ARROW;
    if (key && (event.repeat == 0 || repeats)) InputDevices::Current().QueueKey(*key, event.type == SDL_KEYDOWN);
}

TouchPhase FingerPhase(Uint32 eventType) {
    if (eventType == SDL_FINGERDOWN) return TouchPhase::BEGAN;
    return eventType == SDL_FINGERUP ? TouchPhase::ENDED : TouchPhase::MOVED;
}

class HiddenContext : public SpareContext {
public:
    HiddenContext(SDL_Window* hiddenWindow, SDL_GLContext ownContext) : window(hiddenWindow), context(ownContext) {}
    ~HiddenContext() override {
        // The context goes first, while the window it was made for still exists.
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }

    bool MakeCurrent() override { return SDL_GL_MakeCurrent(window, context) == 0; }
    void Release() override {
        SDL_GL_MakeCurrent(nullptr, nullptr);
        SDL_TLSCleanup();
    }

private:
    SDL_Window* window;
    SDL_GLContext context;
};

}  // namespace

Window::Window(const WindowOptions& options)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    StartVideo(options.offscreen);
    const Vec2i size = options.size.value_or(FirstWindowSize(DesktopSize()));
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // A failed window leaves the context null as well, so the one test below covers both, and
    // SDL_GetError names whichever failed.
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw StartupError(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
}

std::unique_ptr<SpareContext> Window::MakeSpareContext() {
    SDL_Window* hidden = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // Made current here, as every new context is.
    SDL_GLContext spare = hidden ? SDL_GL_CreateContext(hidden) : nullptr;
    SDL_GL_MakeCurrent(window.get(), context.get());
    if (spare) return std::make_unique<HiddenContext>(hidden, spare);
    if (hidden) SDL_DestroyWindow(hidden);
    return nullptr;
}

void Window::LoadDriverDuring(const std::function<void()>& work) {
    const auto load = [] {
        LoadDriver();
        // The library frees a thread's own data only for the threads that it has started.
        SDL_TLSCleanup();
    };
    // A missing display is left for the window to report.
    const std::jthread loader = ConnectToDisplay(false) ? std::jthread(load) : std::jthread();
    // The loader is joined when it goes out of scope, so this function returns, or passes on an
    // exception from `work`, after the loading has ended.
    work();
}

void Window::SetIcon(const Texture& icon) {
    // SDL takes a pointer that it could write through, hence the copy. The surface does not own
    // these pixels, so they have to outlive it; the window keeps its own version of the icon.
    std::vector<uint8_t> pixels = icon.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::PumpEvents(double waitSeconds) {
    // With no event to fill, SDL leaves what it found in the queue for the loop below. 0.25
    // becomes 250 ms; anything under a millisecond becomes 0 and does not wait.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    UpdateDisplay();
}

void Window::Swap() {
    const bool wanted = Display::Current().verticalSync;
    // `verticalSync` starts empty and so equals neither value: the first swap sets the interval,
    // later ones just after a change.
    if (std::exchange(verticalSync, wanted) != wanted) SDL_GL_SetSwapInterval(wanted ? 1 : 0);
    SDL_GL_SwapWindow(window.get());
}

void Window::Minimize() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_MinimizeWindow(SDL_GL_GetCurrentWindow());
}

Vec2i Window::PixelSize() const {
    Vec2i size{0};
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

Rect Window::PictureArea() const {
    return FitPicture(PixelSize());
}

void Window::Handle(const SDL_Event& event) {
    InputDevices& input = InputDevices::Current();
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT:
            // The spare context's hidden window can send events too, and must not change this
            // one's state.
            if (event.window.windowID == SDL_GetWindowID(window.get())) HandleWindowEvent(event.window.event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: QueueKey(event.key); break;
        case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
        case SDL_MOUSEWHEEL:
            // The wheel also reaches a window without the focus, and would pile up while the game is paused.
            if (!lostFocus) input.QueueScroll(event.wheel.preciseY);
            break;
        case SDL_MOUSEMOTION:
            if (!lostFocus) input.QueueTouch(TouchPhase::MOVED, MouseToPicture(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.QueueTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::BEGAN : TouchPhase::ENDED,
                             MouseToPicture(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions already. Its ids have 64 bits and are
            // reduced before the cast to int: 1048579 leaves 3 and becomes finger 4.
            input.QueueTouch(FingerPhase(event.type), ToPicture({event.tfinger.x, event.tfinger.y}),
                             1 + static_cast<int>(event.tfinger.fingerId % FINGER_ID_RANGE));
            break;
        default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    // The library quits only once the last window has closed, and the hidden one of the spare context never does.
    if (kind == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) lostFocus = true;
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) lostFocus = false;
    // Read from the flags after any event of this window, so that the kinds of event that restore
    // it need not be listed.
    minimized = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::UpdateDisplay() const {
    Display& display = Display::Current();
    display.size = PictureArea().size;
    const int index = SDL_GetWindowDisplayIndex(window.get());
    // SDL reports a rate of 0 when it does not know one; the last known rate then stays.
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
        display.refreshRate = mode.refresh_rate;
    }
    SDL_GetDisplayDPI(index, &display.dpi, nullptr, nullptr);
}

Vec2 Window::ToPicture(Vec2 fractions) const {
    // Turns y to count upwards, then takes off the picture's corner. In a 1920x1080 window whose
    // picture starts at x 656, the middle is (960, 540) less (656, 0), which is (304, 540). A
    // point on the bars comes out negative or beyond the picture's size.
    return Vec2(fractions.x, 1 - fractions.y) * Vec2(PixelSize()) - PictureArea().min;
}

Vec2 Window::MouseToPicture(int x, int y) const {
    Vec2i size{1};
    // Mouse positions come in window units, not pixels, so they are divided by the size in the
    // same units: 400 of 800 is 0.5, whatever the pixel density.
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return ToPicture(Vec2(x, y) / Vec2(size));
}

}  // namespace Daub
