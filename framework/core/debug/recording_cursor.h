// Draws the pointer, which shrinks while it is pressed, for screen recordings. Key M shows and hides it.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Daub {

// Marks the object that holds the recording aids.
class RecordingManager final : public Component {};

class RecordingCursor final : public Component {
public:
    static constexpr float FADE_DURATION = 0.15F;
    static constexpr float PRESSED_SCALE = 0.8F;
    static constexpr float PRESSED_SCALE_DURATION = 0.15F;

    void ToggleShow();
    // For an object that is anchored at the canvas's centre.
    static Vec2 ScreenToAnchoredPosition(Vec2 screenPosition, const Canvas& canvas);

private:
    void Start() override;
    void Update() override;
    void SetPressed(bool pressed);

    bool showing = false;
    bool mouseDown = false;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> cursor;
    Tween scaleTween;
    Tween fadeTween;
};

}  // namespace Daub
