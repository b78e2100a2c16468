/*
 * Builds the prize wheel's screen out of concentric arcs and discs around a common centre. Sector
 * makes one prize wedge from the roulette config, Parts gathers the wedges with their spokes and
 * glow, and Wheel sets the rim, bulbs, hub and pointer over them. The config is read while the
 * tree is being built, so it has to be available by then. RouletteMenu receives the button
 * presses, and RoulettePart sits on each wedge.
 */
#include "game/scenes/screens/roulette_layout.h"

#include <array>
#include <cmath>

#include "engine/config/config.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/arc_image.h"
#include "engine/ui/sprite_atlas.h"
#include "framework/core/ui/world_cover.h"
#include "framework/roulette/roulette_config.h"
#include "framework/roulette/roulette_menu.h"
#include "framework/roulette/roulette_part.h"
#include "game/scenes/kit/celebration.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/prize_widgets.h"
#include "game/scenes/screens/wheel_motions.h"

namespace Daub {
namespace {

constexpr int SECTOR_COUNT = RouletteConfig::SECTOR_COUNT;
constexpr float SECTOR_DEGREES = RouletteConfig::SECTOR_DEGREES;
constexpr float FACE_RADIUS = 228;
constexpr float RIM_RADIUS = 262;
constexpr int BULB_COUNT = 16;
// Prizes from this count up show the pile picture: 99 gems still get the single gem, 100 the pile.
constexpr int GEMS_IN_A_PILE = 100;

constexpr Color NIGHT = Color::Hex(0x6A3FD6);
constexpr Color BRASS = Color::Hex(0xE08A12);
// One colour per sector, in the order of the prizes. If SECTOR_COUNT grows, add colours here, as
// the missing entries would be default colours without any compile error.
constexpr std::array<Color, SECTOR_COUNT> SECTOR_COLORS{
    Theme::NEUTRAL,       Theme::ALERT,         Theme::KEY, Theme::GO,
    Color::Hex(0xFF8A3D), Color::Hex(0x22CFD0), Theme::KEY, Color::Hex(0xFF7AC3),
};

// The node is as wide as the outer diameter, so arcs with different radii stay concentric when
// placed at the same point. An inner radius of 0 gives a full wedge or disc instead of a ring.
Node Arc(std::string name, float inner, float outer, Color color, Color innerTint = {}, float degrees = 360) {
    return Node(std::move(name)).Size(Vec2(2 * outer)).Set<ArcImage>([=](ArcImage& arc) {
        arc.color = color;
        arc.innerTint = innerTint;
        arc.innerRadius = inner;
        arc.degrees = degrees;
    });
}

// Clockwise from the top.
Vec2 OnCircle(float radius, float degrees) {
    // Sine gives x and cosine gives y, the reverse of the usual order, so 0 degrees is (0, radius)
    // and 90 degrees is (radius, 0).
    return radius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
}

// Everything in a wedge is laid out as if it pointed straight up, and then the whole group is
// turned by minus its angle. So index 0 stands at the top and the next ones follow clockwise. The
// skin's group and the used overlay start inactive, which leaves the gem and its count showing.
Node Sector(int index) {
    const Color color = SECTOR_COLORS.at(index);
    const bool isPile = Config<RouletteConfig>().prizes.at(index).count >= GEMS_IN_A_PILE;
    // clang-format off
    return Group("Part" + std::to_string(index), Vec2(2 * FACE_RADIUS), {
        Arc("Face", 0, FACE_RADIUS, color.Lighter(0.15F), Theme::Shade(color).Lighter(0.45F), SECTOR_DEGREES),
        Group("Gem", {
            Icon("Icon", isPile ? "gem-pile" : "gem", isPile ? 76 : 60).At({0, 170}),
            Label("Count", TextStyle::BUTTON).Size({84, 44}).At({0, 114}).Do(FontSize(34)),
        }),
        Group("Skin", {
            Rays("Rays", 150, Colors::WHITE).At({0, 162}),
            Group("Item", Vec2(0)).At({0, 162}),
            Icon("Star", "star", 32).At({0, 92}),
        }).Inactive(),
        Arc("UsedOverlay", 0, FACE_RADIUS, Theme::BACKDROP, {}, SECTOR_DEGREES).Inactive(),
    }).Rotation({0, 0, -SECTOR_DEGREES * static_cast<float>(index)}).With<RoulettePart>();
    // clang-format on
}

Node Parts() {
    Node parts = Group("Parts", Vec2(2 * FACE_RADIUS));
    Node spokes = Group("Spokes");
    Node glow = Group("Effects").Do(Fadeable(0));
    for (int i = 0; i < SECTOR_COUNT; ++i) {
        parts.Child(Sector(i));
        // Wedge i is centred on i sectors, so its border with the next lies half a sector further
        // on. The last spoke falls between the last wedge and the first.
        const float border = SECTOR_DEGREES * (static_cast<float>(i) + 0.5F);
        // As long as the radius and centred halfway out, a spoke runs from the wheel's centre to
        // the face's edge. The hub hides the inner ends.
        spokes.Child(Rounded("Spoke", Theme::PAPER, FULLY_ROUND)
                         .Size({6, FACE_RADIUS})
                         .At(OnCircle(FACE_RADIUS / 2, border))
                         .Rotation({0, 0, -border}));
    }
    // Warm and light enough that the prizes stay legible as they pass.
    glow.Child(Arc("Glow", 96, FACE_RADIUS, Theme::KEY.Lighter(0.6F).WithAlpha(0.45F), Colors::WHITE.WithAlpha(0)));
    // Added after the wedges, so that the spokes cover the seams between them and the glow lies
    // over both.
    return parts.Children({spokes, glow});
}

// The rings overlap from the widest to the narrowest. The ink covers 225 to 266 and the gold 228
// to 262, which leaves outlines of 3 inside and 4 outside. The band covers 233 to 257, so 5 units
// of gold show on either side of it.
Node Rim() {
    // clang-format off
    return Group("Rim", {
        Arc("Shadow", FACE_RADIUS - 20, FACE_RADIUS, Theme::INK.WithAlpha(0.3F), Colors::WHITE.WithAlpha(0)),
        Arc("Outline", FACE_RADIUS - 3, RIM_RADIUS + 4, Theme::INK),
        Arc("Gold", FACE_RADIUS, RIM_RADIUS, Theme::KEY.Lighter(0.3F), Theme::VIDEO.Lighter(0.4F)),
        Arc("Band", FACE_RADIUS + 5, RIM_RADIUS - 5, Theme::ALERT, Color::Hex(0xC090B0)),
    });
    // clang-format on
}

Node Bulbs() {
    Node bulbs = Group("Bulbs").With<WheelBulbs>();
    for (int i = 0; i < BULB_COUNT; ++i) {
        // The bulbs sit at radius 245, the middle of the rim. The half step puts the first at
        // 11.25 degrees and the last at 348.75, so that none is right at the top, under the
        // pointer.
        bulbs.Child(Disc("Bulb", 21, Theme::Shade(BRASS))
                        .At(OnCircle((FACE_RADIUS + RIM_RADIUS) / 2, 360 * (static_cast<float>(i) + 0.5F) / BULB_COUNT))
                        .Child(Disc("Glass", 17, Theme::KEY))
                        .Child(Icon("Light", "glow", 60, Color::Hex(0xFFFBD8))));
    }
    return bulbs;
}

// The face is 10 smaller than the brass side and raised by 3, so 8 units of brass show below it
// and 2 above, which makes the hub look thick.
Node Hub() {
    // clang-format off
    return Disc("Hub", 104, Theme::INK).Children({
        Disc("Side", 96, BRASS),
        Disc("Face", 86, Theme::KEY).At({0, 3}).Do(Gradient(Theme::VIDEO.Lighter(0.4F))),
        Disc("Well", 66, Theme::PAPER).At({0, 3}),
        Icon("Icon", "splat", 52, Theme::GEM).At({0, 3}),
    });
    // clang-format on
}

void Halo(ParticleSystem& sparkles) {
    sparkles.sprite = FindSprite("sparkle");
    sparkles.randomColors = {Colors::WHITE, Theme::KEY, Theme::GEM.Lighter(0.5F)};
    sparkles.unscaledTime = true;
    sparkles.worldSpace = false;
    sparkles.ratePerSecond = 18;
    // Not reached at the present rate: 18 a second living at most 2.4 seconds makes about 43 at
    // once. Raise it along with the rate or the lifetime.
    sparkles.maxParticles = 100;
    sparkles.shape = {.kind = EmitterShape::Kind::CIRCLE, .radius = RIM_RADIUS};
    sparkles.lifetime = {1.6F, 2.4F};
    sparkles.startSpeed = {70, 120};
    sparkles.startSize = {24, 48};
    sparkles.spin = {-60, 60};
    sparkles.sizeOverLife = Curve({{0, 0}, {0.3F, 1}, {0.75F, 1}, {1, 0}});
}

// The wedges have a group of their own, apart from the rim, bulbs, hub and pointer, so they can
// turn while the rest stands still. The dark and brass arcs 12 units lower in "Base" show under
// the rim as the wheel's thickness.
Node Wheel() {
    // clang-format off
    return Group("Roulette", Vec2(2 * RIM_RADIUS), {
        Group("Base", {
            Rays("Rays", 900, Color::Hex(0xE58BFF).WithAlpha(0.8F)),
            Node("ParticleSystem").Set<ParticleSystem>(Halo),
            Arc("Side", FACE_RADIUS, RIM_RADIUS + 4, Theme::INK).At({0, -12})
                .Child(Arc("Brass", FACE_RADIUS, RIM_RADIUS, BRASS)),
        }),
        Parts(),
        Rim(),
        Bulbs(),
        Hub(),
        Icon("Pointer", "wheel-pointer", 88).Pivot({0.5F, 0.66F}).At({0, RIM_RADIUS + 4}).With<WheelPointer>(),
    }).Do(Fadeable()).Do(PopIn());
    // clang-format on
}

// Both spin buttons get the same place, so they would overlap if shown together.
Node SpinButton(std::string name, std::string text, ButtonStyle style) {
    return PushButton(std::move(name), std::move(text), style)
        .Size({352, 104})
        .At({0, -408})
        .Do(OnChild("Text", FontSize(40)))
        .Child(Gleam())
        .Do(Fadeable())
        .Do(PopIn(AnimatedUiElement::Importance::HIGH));
}

}  // namespace

// The heights are fitted to each other: the wheel's lower edge is at -254, the clock spans -276 to
// -332 and the spin button starts at -356. Moving or resizing one means checking its neighbours.
Node RouletteMenuLayout() {
    // clang-format off
    return Screen<RouletteMenu>("RouletteMenu", {
        PrizeStage(NIGHT),
        Wheel().At({0, 24}),
        TitleRibbon("Title", std::string(WHEEL_NAME), Theme::ALERT, {360, 88}).At({0, 408}).Do(PopIn()),
        CountdownClock(200).At({0, -304}).Do(PopIn()),
        SpinButton("SpinButton", "Free spin", ButtonStyle::PRIMARY).OnClick(&RouletteMenu::OnSpinPressed),
        SpinButton("ExtraSpinButton", "Spin again", ButtonStyle::VIDEO).OnClick(&RouletteMenu::OnExtraSpinPressed),
        CornerBackButton().OnClick(&RouletteMenu::OnBackPressed),
        SkinPrizeEffects(),
        SkinScaleHelper(84),
    }).With<WorldCover>();
    // clang-format on
}

}  // namespace Daub
