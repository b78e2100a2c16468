/*
 * Swings a pointer to and fro and turns its angle into a multiplier. Each update of the tween
 * reads the angle, recolours the labels and passes the multiplier to the caller's function. Swing
 * finds the pointer and the labels first, since the update relies on both.
 */
#include "framework/common_ui/multiplier_dial.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace Daub {
namespace {

constexpr float SWING_DEGREES = 25;
constexpr float SWING_SECONDS = 1;
constexpr float BEST_ZONE_DEGREES = 6;
constexpr float MIDDLE_ZONE_DEGREES = 18;
constexpr int BEST_MULTIPLIER = 5;
constexpr int MIDDLE_MULTIPLIER = 3;
constexpr int OUTER_MULTIPLIER = 2;
constexpr Color BEST_LIT_COLOR = Color::Bytes(252, 183, 101);
constexpr Color LIT_COLOR = Color::Bytes(250, 238, 99);

// A label's name says when it lights up: at 10 degrees the multiplier is 3, so the name must hold
// a '3' and an 'L'. The best multiplier has no side, so its digit is enough.
Color LabelColor(std::string_view name, int multiplier, float degrees) {
    const auto has = [name](char letter) { return name.find(letter) != std::string_view::npos; };
    if (!has(static_cast<char>('0' + multiplier))) return Colors::WHITE;
    if (multiplier == BEST_MULTIPLIER) return BEST_LIT_COLOR;
    return has(degrees >= 0 ? 'L' : 'R') ? LIT_COLOR : Colors::WHITE;
}

}  // namespace

// The limits belong to the better zone: 6 degrees either way still gives 5, and 18 still gives 3.
int MultiplierDial::MultiplierAt(float degrees) {
    if (std::abs(degrees) <= BEST_ZONE_DEGREES) return BEST_MULTIPLIER;
    return std::abs(degrees) <= MIDDLE_ZONE_DEGREES ? MIDDLE_MULTIPLIER : OUTER_MULTIPLIER;
}

void MultiplierDial::Swing(std::function<void(int)> onMove) {
    pointer = Object().Child("Pointer");
    labels = Object().Child("Texts");
    const auto update = [this, onMove = std::move(onMove)] {
        OnOscillatorUpdate();
        onMove(oscillatorMultiplier);
    };
    pointer->SetLocalEulerAngles({0, 0, SWING_DEGREES});
    // Reports the starting position at once, before the tween's first update.
    update();
    swing.Replace(Tweens::Rotate(*pointer, {0, 0, -SWING_DEGREES}, SWING_SECONDS)
                      .SetEase(Ease::IN_OUT_QUAD)
                      .SetLoops(LOOP_FOREVER, LoopType::YOYO)
                      .Unscaled()
                      .OnUpdate(update));
}

void MultiplierDial::OnOscillatorUpdate() {
    // Brings the angle into -180 to 180, so that 355 counts as -5 and falls in the best zone.
    const float degrees = std::remainder(pointer->LocalEulerAngles().z, 360.0F);
    oscillatorMultiplier = MultiplierAt(degrees);
    for (const auto& label : labels->Children()) {
        label->Get<Text>().color = LabelColor(label->Name(), oscillatorMultiplier, degrees);
    }
}

}  // namespace Daub
