/*
 * Builds the node trees that the prize screens share, from the backdrop to the confetti. Each
 * public function returns a new Node by value and keeps nothing between calls, so a caller can
 * still place it, add to it and wire it up. CornerBackButton, for one, comes without a click
 * handler, which the screen has to attach.
 */
#include "game/scenes/screens/prize_widgets.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/sprite_atlas.h"
#include "framework/common_ui/key_slots.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/hud_metrics.h"

namespace Daub {
namespace {

// The hand is pivoted a tenth of its length from its lower end and placed at the centre, so it
// turns about the pin. At a diameter of 56 it is about 20 long and reaches 18 from the centre,
// inside the paper face's radius of 19.6.
Node ClockFace(float diameter) {
    const Node hand = Rounded("Hand", Theme::ALERT, FULLY_ROUND).Size({6, diameter * 0.36F}).Pivot({0.5F, 0.1F});
    return Disc("Clock", diameter, Theme::INK)
        .Children({
            Disc("Rim", diameter - 2 * Theme::OUTLINE, Theme::KEY).Do(Gradient(Theme::VIDEO.Lighter(0.5F))),
            Disc("Face", diameter * 0.7F, Theme::PAPER),
            Node(hand).At({0, 0}),
            Disc("Pin", 10, Theme::INK),
        });
}

void SetUpBurst(ParticleSystem& confetti) {
    confetti.playOnEnable = false;
    confetti.unscaledTime = true;
    confetti.worldSpace = false;
    confetti.shape = {.kind = EmitterShape::Kind::CIRCLE, .radius = 24};
    confetti.sprite = FindSprite("confetti");
    confetti.randomColors = {Theme::GO, Theme::KEY, Theme::NEUTRAL, Theme::ALERT, Theme::GEM};
    confetti.tumble = true;
    confetti.lifetime = {0.9F, 1.5F};
    confetti.startSpeed = {250, 900};
    confetti.startSize = {18, 30};
    confetti.startRotation = {0, 360};
    confetti.spin = {-400, 400};
    confetti.gravity = {0, -700, 0};
    confetti.drag = 3;
    // Opaque for the first 70% of its life, then fading out: a piece that lives 1.5 seconds starts
    // to fade after 1.05.
    confetti.alphaOverLife = Curve({{0, 1}, {0.7F, 1}, {1, 0}});
}

}  // namespace

Node PrizeStage(Color color) {
    return Backdrop("Backdrop", color).Do(Gradient(Theme::INK.Lighter(0.5F)));
}

Node CornerBackButton() {
    return RoundButton("BackButton", "glyph-back", ButtonStyle::NEUTRAL, Hud::ROW_HEIGHT)
        .Inside(Anchor::TOP_LEFT, Hud::CornerSlot(0, 0))
        .Do(InSafeArea())
        .Do(Fadeable())
        .Do(PopIn());
}

Node CountdownClock(float width) {
    constexpr float HEIGHT = 56;
    return Group("Time", {width, HEIGHT},
                 {
                     Rounded("Pill", Theme::INK.WithAlpha(0.9F), FULLY_ROUND).Fill({HEIGHT / 4, 4, 0, 4}),
                     ClockFace(HEIGHT).AtLeft(0),
                     // Centred, the text would jitter with the widths of its digits.
                     Label("Text", TextStyle::LIGHT).Fill({HEIGHT + 10, 0, 12, 0}).Do(AlignLeft()),
                 })
        .Do(Fadeable());
}

Node KeyRow(float keySize) {
    // One slot is built and copied three times. "Active" comes after "Inactive" and has the same
    // size, so it covers it when shown.
    const Node slot =
        Group("Key", Vec2(keySize), {Icon("Inactive", "key-empty", keySize), Icon("Active", "key", keySize)})
            .Do(Fadeable())
            .Do(NoPopIn());
    return Row("Keys", 0, {slot, slot, slot}).With<KeySlots>();
}

Node ConfettiBurst(std::string name) {
    return Node(std::move(name)).Set<ParticleSystem>(SetUpBurst);
}

Node SkinPrizeEffects() {
    return Group("Effects", {ConfettiBurst("SkinEffect")});
}

Node SkinScaleHelper(float size) {
    return Group("Helpers", {Node("SkinScaleHelper").Size(Vec2(size))});
}

}  // namespace Daub
