/*
 * Switches between two states by showing one of two children and moving the knob and the label to
 * opposite ends. Setup happens on Start or on the first SetState, whichever comes first.
 */
#include "framework/core/ui/toggle_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/ui/animated_ui_element.h"

namespace Daub {
namespace {

constexpr float KNOB_INSET = 20;
constexpr float ON_LABEL_INSET = 32;
constexpr float OFF_LABEL_INSET = 37.5F;

void PlaceAtEnd(const SceneObject& part, bool right, float inset) {
    const Vec2 anchor(right ? 1 : 0, 0.5F);
    part.GetRect().SetAnchors(anchor, anchor);
    part.GetRect().SetAnchoredX(right ? -inset : inset);
}

}  // namespace

void ToggleButton::Start() {
    // Init switches the button on, so running it again would overwrite a state that was set before
    // Start.
    if (!initialized) Init();
}

void ToggleButton::Init() {
    // Listening twice would toggle twice.
    if (!std::exchange(initialized, true)) Object().Get<Button>().onClick.Add([this] { Toggle(); });
    // The flag is already set at this point, which keeps SetState from calling Init again.
    SetState(true);
}

void ToggleButton::SetState(bool value) {
    if (!initialized) Init();
    on = value;
    Object().Child("On").SetActive(on);
    Object().Child("Off").SetActive(!on);
    PlaceAtEnd(Object().Child("Toggle"), on, KNOB_INSET);
    // The label takes the end that the knob has left free.
    PlaceAtEnd(Object().Child("Text"), !on, on ? ON_LABEL_INSET : OFF_LABEL_INSET);
    Object().Child<Text>("Text").text = on ? "ON" : "OFF";
}

void ToggleButton::Toggle() {
    SetState(!on);
    if (auto* animated = Object().TryGet<AnimatedUiElement>()) animated->OnToggle();
}

}  // namespace Daub
