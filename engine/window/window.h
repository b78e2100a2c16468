// The program's window with its OpenGL ES 3 context, which is current for as long as the window lives. It turns the
// desktop's events into the engine's input and keeps the Display up to date.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "engine/render/spare_context.h"

union SDL_Event;
struct SDL_Window;

namespace Daub {

struct Texture;

struct WindowOptions {
    // One that fits the desktop when none is given.
    std::optional<Vec2i> size;
    // Only a context to draw with: needs no display and shows nothing.
    bool offscreen = false;
    std::string title;
};

class Window {
public:
    // Throws a StartupError when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);

    // Before the first window: loads the graphics driver on another thread while `work`, which must leave SDL
    // alone, runs on this one.
    static void LoadDriverDuring(const std::function<void()>& work);

    void SetIcon(const Texture& icon);
    // On a hidden window of its own, since a window can be current on one thread only. Null when the driver refuses;
    // this window's context stays current here either way.
    std::unique_ptr<SpareContext> MakeSpareContext();
    // Handles everything that has happened, after waiting up to that long for something to happen.
    void PumpEvents(double waitSeconds = 0);
    // Shows what has been drawn, with or without vertical sync as the Display asks.
    void Swap();
    // Minimises the window that exists, if one does.
    static void Minimize();

    // By this window's close button, or when the library asks the program to quit.
    bool IsCloseRequested() const { return closeRequested; }
    bool HasLostFocus() const { return lostFocus; }
    bool IsMinimized() const { return minimized; }
    // Both in pixels, which on a dense display are more than the window's own units.
    Vec2i PixelSize() const;
    Rect PictureArea() const;

private:
    void Handle(const SDL_Event& event);
    // Of this window alone.
    void HandleWindowEvent(int kind);
    void UpdateDisplay() const;
    // From fractions of the window, counted from its top left.
    Vec2 ToPicture(Vec2 fractions) const;
    Vec2 MouseToPicture(int x, int y) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<bool> verticalSync;
    bool closeRequested = false;
    bool lostFocus = false;
    bool minimized = false;
};

}  // namespace Daub
