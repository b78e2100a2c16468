/*
 * Formats the remaining time into a label and turns the clock's hand with an endless tween. Run
 * starts the hand once, then rewrites the label every real second and never finishes by itself.
 */
#include "framework/core/ui/countdown.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace Daub::Countdown {
namespace {

constexpr float HAND_STEP_DEGREES = -90;
constexpr float HAND_SPRING = 1.075F;

}  // namespace

void Write(Text& label, Ticks remaining, std::string_view prefix) {
    // Clamping comes first, since the remainder of a negative time would be negative too. One day,
    // 7:05:09 becomes 07:05:09, and exactly one day shows as zeros.
    const Ticks time = std::max<Ticks>(remaining, 0) % TICKS_PER_DAY;
    label.text.clear();
    fmt::format_to(std::back_inserter(label.text), "{}{:02}:{:02}:{:02}", prefix, time / TICKS_PER_HOUR,
                   time % TICKS_PER_HOUR / TICKS_PER_MINUTE, time % TICKS_PER_MINUTE / TICKS_PER_SECOND);
}

void StartHand(SceneObject& hand) {
    // Without this, a second call would leave two endless tweens turning the same hand.
    Tweens::Kill(hand);
    hand.SetLocalEulerAngles(Vec3(0));
    Tweens::Rotate(hand, {0, 0, HAND_STEP_DEGREES}, 1)
        .SetEase(Ease::OUT_ELASTIC, HAND_SPRING)
        .SetLoops(LOOP_FOREVER, LoopType::INCREMENTAL)
        .Unscaled();
}

Routine Run(Ref<SceneObject> clock, std::string prefix, std::function<Ticks()> moment) {
    StartHand(clock->Child("Clock/Hand"));
    const Ref<Text> label = clock->Child<Text>("Text");
    while (true) {
        Write(*label, moment() - WallClock::LocalNow(), prefix);
        co_await WaitRealtime(1);
    }
}

}  // namespace Daub::Countdown
