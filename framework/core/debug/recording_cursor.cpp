/*
 * Moves a drawn cursor along with the mouse, fades it in and out on request, and shrinks it while
 * the button is down. Start hides it before anything can toggle it.
 */
#include "framework/core/debug/recording_cursor.h"

#include "engine/core/display.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/input/input.h"
#include "framework/core/startup/app.h"

namespace Daub {

void RecordingCursor::Start() {
    canvas = Object().Child<Canvas>("RecordingCursorCanvas");
    canvasGroup = canvas->Object().Child<CanvasGroup>("Elements");
    cursor = canvasGroup->Object().Child("Cursor");
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = false;
    if (App::IsCursorEnabled()) ToggleShow();
    DebugShortcuts::Add(KeyboardKey::M, "Show cursor", [this] { ToggleShow(); });
}

void RecordingCursor::ToggleShow() {
    showing = !showing;
    // Ends a fade that is still under way, so that two don't work on the alpha at once.
    fadeTween.Kill();
    fadeTween = Tweens::Fade(*canvasGroup, showing ? 1 : 0, FADE_DURATION).SetEase(Ease::LINEAR).Unscaled();
}

void RecordingCursor::Update() {
    // A cursor that is fading out still follows the mouse until its alpha is 0.
    if (!showing && canvasGroup->alpha == 0) return;
    // The release is read from the button's state, so one that was missed while hidden is caught
    // at a later update.
    if (Input::GetMouseButtonDown()) {
        SetPressed(true);
    } else if (mouseDown && !Input::GetMouseButton()) {
        SetPressed(false);
    }
    cursor->GetRect().SetAnchoredPosition(ScreenToAnchoredPosition(Input::MousePosition(), *canvas));
}

void RecordingCursor::SetPressed(bool pressed) {
    mouseDown = pressed;
    scaleTween.Kill();
    scaleTween = Tweens::Scale(*cursor, pressed ? PRESSED_SCALE : 1, PRESSED_SCALE_DURATION).Unscaled();
}

Vec2 RecordingCursor::ScreenToAnchoredPosition(Vec2 screenPosition, const Canvas& canvas) {
    // With a 1000x500 screen and an 800x400 canvas, (750, 250) is (0.25, 0) from the centre in
    // screen fractions, which gives (200, 0).
    return (screenPosition / Vec2(Display::Current().size) - 0.5F) * canvas.Object().GetRect().Size();
}

}  // namespace Daub
