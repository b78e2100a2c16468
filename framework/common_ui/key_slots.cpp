/*
 * Draws a row of key places and brings them in one by one. What a place shows and how visible it
 * is are separate: ShowCount and Clear switch its children, while the waking methods change its
 * alpha.
 */
#include "framework/common_ui/key_slots.h"

#include "engine/ui/canvas_group.h"
#include "framework/core/ui/animated_ui_element.h"

namespace Daub {
namespace {

constexpr float APPEAR_INTERVAL = 0.1F;

void ShowSlot(const SceneObject& slot, bool key, bool emptyPlace) {
    slot.Child("Active").SetActive(key);
    slot.Child("Inactive").SetActive(emptyPlace);
}

}  // namespace

void KeySlots::ShowCount(int count) const {
    // A count of 0 or less shows only empty places, and one beyond the row fills them all.
    for (int i = 0; i < Object().ChildCount(); ++i) ShowSlot(Object().ChildAt(i), i < count, i >= count);
}

void KeySlots::Clear() const {
    for (const auto& slot : Object().Children()) ShowSlot(*slot, false, false);
}

void KeySlots::WakeUp() {
    StopAllRoutines();
    StartRoutine(Appear());
}

void KeySlots::FinishWakingUp() {
    // Stopped first, or the routine would go on to animate the remaining places.
    StopAllRoutines();
    for (const auto& slot : Object().Children()) {
        slot->Get<CanvasGroup>().alpha = 1;
        slot->Get<AnimatedUiElement>().KillAnimation();
    }
}

Routine KeySlots::Appear() {
    // All are hidden before the first wait, so that later places do not stand there until their
    // turn.
    for (const auto& slot : Object().Children()) slot->Get<CanvasGroup>().alpha = 0;
    for (const auto& slot : Object().Children()) {
        co_await WaitRealtime(APPEAR_INTERVAL);
        slot->Get<CanvasGroup>().alpha = 1;
        slot->Get<AnimatedUiElement>().Appear(true);
    }
}

}  // namespace Daub
