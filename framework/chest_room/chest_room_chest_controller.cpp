/*
 * Animates one chest: it pops up, turns and breathes while it waits, and opens when clicked. Init
 * records the rest poses once and starts Appear, whose end starts the idle turning and breathing.
 * OnOtherClick halts the turning of a chest that was not clicked and OnOtherClickOver resumes what
 * has stopped, while OnClick plays the opening as one fixed timeline. The tweens live in owned
 * members so that KillTweens can end them before the parts are posed anew, and they run unscaled,
 * so a paused game does not hold them.
 */
#include "framework/chest_room/chest_room_chest_controller.h"

#include "engine/tween/tweens.h"
#include "framework/chest_room/chest_room_manager.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/haptics/vibration_manager.h"

namespace Daub {
namespace {

constexpr float ANIMATION_RETURN_DURATION = 0.2F;
constexpr float ELEMENT_DELAY = 0.03F;
constexpr float APPEAR_SECONDS = 0.7F;

constexpr float TURN_PAUSE = 1;
constexpr float WIND_UP_DEGREES = 30;
constexpr float WIND_UP_SECONDS = 0.2F;
constexpr float TURN_SECONDS = 1;

// Of the rest scale.
const Vec3 BREATHED_IN{0.95F, 1.05F, 1};
const Vec3 BREATHED_OUT{1.05F, 0.95F, 1};
constexpr float HALF_BREATH_SECONDS = 1;

constexpr float HIDDEN_KEY_Y = -274;
constexpr float SQUASH = 0.8F;
// How far the squash lowers the lock.
constexpr float LOCK_DIP = 6;
constexpr float LID_DEGREES = -100;
constexpr float VANISH_DROP = 70;
constexpr float VANISH_START = 1.82F;
constexpr float SPECIAL_PAUSE = 0.1F;
constexpr float VANISH_SECONDS = 0.3F;

// The callback keeps the pointer, not the text, so `id` has to outlive it, as a literal does.
Tween::Callback Sound(const char* id) {
    return [id] { AudioManager::Sfx().Play(ChestRoomManager::SFX_CONFIG_ID, id); };
}

}  // namespace

void ChestRoomChestController::Part::Restore() const {
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(scale);
}

void ChestRoomChestController::Init(int index) {
    indexInMenu = index;
    // Recorded the first time only: on later calls the parts may stand wherever an animation left
    // them.
    if (!model.object) {
        model = Part::Record(Object().Child("Button/Model"));
        chest = Part::Record(model.object->Child("Chest"));
        chestTop = Part::Record(chest.object->Child("Top"));
        key = Part::Record(model.object->Child("Key"));
        shadow = Part::Record(Object().Child("Button/Shadow"));
    }
    // Before restoring, or a running tween would move the parts off their rest poses again.
    KillTweens();
    for (const Part* part : {&model, &chest, &chestTop, &key, &shadow}) part->Restore();
    key.object->SetLocalScale(0);
    key.object->SetLocalPosition({key.position.x, HIDDEN_KEY_Y, key.position.z});
    clicked = false;
    ShowLidApart(false);
    Object().Child("Effects").SetActive(false);
    appearance = StartRoutine(Appear());
}

void ChestRoomChestController::KillTweens() {
    appearance.Stop();
    for (const OwnedTween* tween : {&appearSequence, &chestRotateSequence, &chestBreatheSequence, &openSequence,
                                    &returnRotationTween, &returnScaleTween}) {
        tween->Kill();
    }
}

void ChestRoomChestController::ShowLidApart(bool apart) const {
    // AddBursting swings `Top` alone, so before that `Top` and `Bottom` have to take the place of
    // `Closed`.
    chestTop.object->SetActive(apart);
    chest.object->Child("Bottom").SetActive(apart);
    chest.object->Child("Closed").SetActive(!apart);
}

Routine ChestRoomChestController::Appear() {
    chest.object->SetLocalScale(0);
    // The chest with index 3 starts 0.09 s in, so the chests come up one after another.
    co_await WaitRealtime(static_cast<float>(indexInMenu) * ELEMENT_DELAY);
    appearSequence.Replace(Tweens::NewSequence()
                               .Append(Tweens::Scale(*chest.object, chest.scale * BREATHED_IN, APPEAR_SECONDS))
                               .Join(Tweens::RotateBy(*chest.object, {0, -360, 0}, APPEAR_SECONDS))
                               .Unscaled()
                               .OnComplete([this] {
                                   // No head start here: the chests already began at staggered
                                   // times.
                                   PlayRotateAnimation(false);
                                   PlayBreatheAnimation();
                               }));
}

void ChestRoomChestController::PlayRotateAnimation(bool delayed) {
    // Back 30 degrees, then 390 forward: a net full turn, so the loop of 3.2 s ends facing as it
    // began.
    chestRotateSequence.Replace(
        Tweens::NewSequence()
            .AppendInterval(TURN_PAUSE)
            .Append(Tweens::RotateBy(*chest.object, {0, -WIND_UP_DEGREES, 0}, WIND_UP_SECONDS))
            .Append(
                Tweens::RotateBy(*chest.object, {0, 360 + WIND_UP_DEGREES, 0}, TURN_SECONDS).SetEase(Ease::OUT_QUART))
            .AppendInterval(TURN_PAUSE)
            .SetLoops(LOOP_FOREVER)
            .Unscaled());
    // A head start for the earlier chests, so that the turn runs through the room as a wave.
    const int chestsAfter = ChestRoomConfig::CHEST_COUNT - 1 - indexInMenu;
    // The last chest starts at 0 and the first is furthest on; one with three chests after it is
    // 0.09 s ahead.
    if (delayed) chestRotateSequence.JumpTo(static_cast<float>(chestsAfter) * ELEMENT_DELAY);
}

void ChestRoomChestController::PlayBreatheAnimation() {
    chest.object->SetLocalScale(chest.scale * BREATHED_IN);
    chestBreatheSequence.Replace(Tweens::Scale(*chest.object, chest.scale * BREATHED_OUT, HALF_BREATH_SECONDS)
                                     .SetEase(Ease::IN_OUT_SINE)
                                     .SetLoops(LOOP_FOREVER, LoopType::YOYO)
                                     .Unscaled());
}

void ChestRoomChestController::StopRotating() {
    chestRotateSequence.Kill();
    returnRotationTween.Replace(
        Tweens::Rotate(*chest.object, ToEuler(chest.rotation), ANIMATION_RETURN_DURATION).Unscaled());
}

void ChestRoomChestController::StopBreathing() {
    chestBreatheSequence.Kill();
    returnScaleTween.Replace(Tweens::Scale(*chest.object, chest.scale, ANIMATION_RETURN_DURATION).Unscaled());
}

void ChestRoomChestController::OnOtherClick() {
    // A chest still appearing is left alone, as its own sequence is turning it; breathing goes on
    // in any case.
    if (!clicked && !appearance.IsRunning() && !appearSequence.IsActive()) StopRotating();
}

void ChestRoomChestController::OnOtherClickOver() {
    if (clicked) return;
    if (!chestRotateSequence.IsActive()) PlayRotateAnimation(true);
    if (!chestBreatheSequence.IsActive()) PlayBreatheAnimation();
}

// Returns the second at which the chest starts to vanish: 1.82, or 1.92 with a special reward.
float ChestRoomChestController::OnClick(bool specialReward) {
    clicked = true;
    VibrationManager::Selection();
    // Has to come first, because the next two calls start tweens that it would kill. Those take
    // 0.2 s and are over well before the chest is squashed at 0.77.
    KillTweens();
    StopRotating();
    StopBreathing();
    ShowLidApart(true);

    const float vanishStart = VANISH_START + (specialReward ? SPECIAL_PAUSE : 0);
    const Sequence opening = Tweens::NewSequence();
    AddUnlocking(opening);
    AddBursting(opening, specialReward);
    AddVanishing(opening, vanishStart);
    openSequence.Replace(opening.Unscaled());
    return vanishStart;
}

// This and the next read as a score: each line is the second at which a step starts, and the step with its length.
void ChestRoomChestController::AddUnlocking(const Sequence& opening) const {
    SceneObject& theKey = *key.object;
    // `KEY_IN_LOCK` holds x and z; the height stays the key's own.
    const Vec3 inLock{KEY_IN_LOCK.x, key.position.y, KEY_IN_LOCK.y};
    // The key is up at 0.25, in the lock at 0.55 and turned by 0.75, just before the squash.
    opening.Insert(0, Tweens::Scale(theKey, 1, 0.25F))
        .Insert(0, Tweens::LocalMove(theKey, Axis::Y, key.position.y, 0.25F))
        .Insert(0.25F, Tweens::LocalMove(theKey, inLock, 0.3F).SetEase(Ease::IN_QUAD))
        .InsertCallback(0.6F, Sound("key"))
        .Insert(0.6F, Tweens::Rotate(theKey, {0, 0, 90}, 0.15F).SetEase(Ease::IN_QUAD));
}

void ChestRoomChestController::AddBursting(const Sequence& opening, bool specialReward) const {
    SceneObject& theKey = *key.object;
    SceneObject& theChest = *chest.object;
    // Squashed by 0.97 and shaken until 1.27, when lid, chest and key spring together. The key
    // sinks and rises with the lock so that it stays in it, and has shrunk away at 1.47, when the
    // effects appear.
    opening.Insert(0.77F, Tweens::Scale(theChest, Axis::Y, SQUASH, 0.2F))
        .Insert(0.77F, Tweens::LocalMove(theKey, Axis::Y, key.position.y - LOCK_DIP, 0.2F))
        .Insert(0.87F,
                Tweens::Shake(theChest, 0.4F, {.strength = 2, .vibrato = 30, .randomness = 90, .fadeOut = false}))
        .InsertCallback(1.17F, Sound(specialReward ? "special" : "gem"))
        .Insert(1.27F, Tweens::RotateBy(*chestTop.object, {LID_DEGREES, 0, 0}, 0.1F).SetEase(Ease::IN_QUAD))
        .Insert(1.27F, Tweens::Scale(theChest, Axis::Y, 1, 0.1F))
        .Insert(1.27F, Tweens::LocalMove(theKey, Axis::Y, key.position.y, 0.1F))
        .Insert(1.32F, Tweens::Scale(theKey, 0, 0.15F))
        .InsertCallback(1.47F, [this, specialReward] { ShowEffects(specialReward); });
}

void ChestRoomChestController::AddVanishing(const Sequence& opening, float start) const {
    // Chest and key are children of the model and shrink with it; the shadow lies outside and
    // needs a tween of its own. All four end 0.3 s after `start`.
    opening.Insert(start, Tweens::Scale(*model.object, 0, VANISH_SECONDS))
        .Insert(start, Tweens::RotateBy(*model.object, {0, 360, 0}, VANISH_SECONDS))
        .Insert(start, Tweens::LocalMove(*model.object, Axis::Y, model.position.y - VANISH_DROP, VANISH_SECONDS))
        .Insert(start, Tweens::Scale(*shadow.object, 0, VANISH_SECONDS));
}

void ChestRoomChestController::ShowEffects(bool specialReward) const {
    SceneObject& effects = Object().Child("Effects");
    effects.Child("Default").SetActive(true);
    effects.Child("Special").SetActive(specialReward);
    // Last, so that the right children are already set when the group shows.
    effects.SetActive(true);
    VibrationManager::Heavy();
}

}  // namespace Daub
