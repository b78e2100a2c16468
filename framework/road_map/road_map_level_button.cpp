/*
 * Shows a button as finished, current or locked by comparing its number with the player's level,
 * and runs the endless pulse of the current one. Init can be called again on the same button, so
 * it stops any old pulse before it decides on a new one.
 */
#include "framework/road_map/road_map_level_button.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"

namespace Daub {

namespace {
constexpr float PULSE_SCALE = 1.75F;
constexpr float PULSE_DURATION = 0.5F;
}  // namespace

void RoadMapLevelButton::Init(int buttonNumber, int levelNumber) {
    number = buttonNumber;
    const bool finished = buttonNumber < levelNumber;
    const bool current = buttonNumber == levelNumber;
    const bool locked = buttonNumber > levelNumber;

    const SceneObject& button = Object();
    button.Child("Top/Locked").SetActive(locked);
    button.Child("Top/Unlocked").SetActive(finished);
    button.Child("Top/Current").SetActive(current);
    button.Child("Bottom/Unfinished").SetActive(locked);
    button.Child("Bottom/Finished").SetActive(finished);
    button.Child("Bottom/Current").SetActive(current);
    // A locked button shows no number, so its text is left alone.
    if (!locked)
        button.Child<WorldText>(current ? "Top/Current/Text" : "Top/Unlocked/Text").text = std::to_string(number);

    StopPulse();
    button.Child("Circle").SetActive(current);
    if (current) StartPulse();
}

void RoadMapLevelButton::StopPulse() const {
    const SceneObject& circle = Object().Child("Circle");
    Tweens::Kill(circle);
    Tweens::Kill(circle.Get<SpriteRenderer>());
}

void RoadMapLevelButton::StartPulse() {
    SceneObject& circle = Object().Child("Circle");
    auto& sprite = circle.Get<SpriteRenderer>();
    // The resting size is read only once, with -1 meaning not yet. A later read could catch the
    // circle in mid-pulse, and it would grow with every reuse.
    if (initialCircleScale < 0) initialCircleScale = circle.LocalScale().x;
    circle.SetLocalScale(initialCircleScale);
    sprite.color.a = 1;
    // A resting scale of 0.4 grows to 0.7 while the ring fades out over the same half second.
    Tweens::Scale(circle, PULSE_SCALE * initialCircleScale, PULSE_DURATION).SetLoops(LOOP_FOREVER).Unscaled();
    Tweens::Fade(sprite, 0, PULSE_DURATION).SetEase(Ease::IN_QUAD).SetLoops(LOOP_FOREVER).Unscaled();
}

}  // namespace Daub
