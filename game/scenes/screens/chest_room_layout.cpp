/*
 * Builds the chest room as one inactive screen: a column of ribbon, best prizes and vault, with
 * the keys and the buttons in a footer below. The vault holds a block for each chest, made of
 * effects, a button with the model, and a reward. Effects and rewards are built inactive, and the
 * bursts play on being enabled, so a result is shown by activating nodes. The particle functions
 * set the look, and BurstOf adds the timing.
 */
#include "game/scenes/screens/chest_room_layout.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite_atlas.h"
#include "framework/chest_room/chest_room_chest_controller.h"
#include "framework/chest_room/chest_room_menu.h"
#include "framework/chest_room/chest_room_special_reward_controller.h"
#include "game/scenes/chest/chest_model.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/prize_widgets.h"

namespace Daub {
namespace {

using Importance = AnimatedUiElement::Importance;

constexpr Color WALL = Color::Hex(0x7A4BE0);
constexpr Color VAULT = Color::Hex(0x32246E);
constexpr Color NICHE = Color::Hex(0x5443A8);
constexpr Color GLOW = Color::Hex(0xFFE9A0);
// Shared by the best prizes and the vault, so that their frames line up.
constexpr float WIDTH = 520;
constexpr float FRAME = 7;
// Three cells and two gaps come to 492 by 504. The vault's ground measures 506 by 518 inside its
// frame, which leaves 7 on each side. Change the cell, the gap and the vault's size together.
const Vec2 CELL{160, 164};
constexpr float CELL_GAP = 6;
// Measured from the middle of the cell. The shadow lies 4 below it, at -42, and the model 2 above
// it, at -36.
constexpr float CHEST_FOOT_Y = -38;
// The way out is the room's one action once the keys are spent, as large as the offer of more keys.
const Vec2 MAIN_BUTTON_SIZE{344, 104};

// A gilt frame around a dark ground.
Node Framed(std::string name, Vec2 size, Color ground, std::vector<Node> children) {
    // clang-format off
    return Group(std::move(name), size, {
        RoundedRim("Outline", Theme::INK, Theme::PANEL_RADIUS + Theme::OUTLINE).Fill(Margin::All(-Theme::OUTLINE)),
        RoundedRim("Frame", Theme::KEY, Theme::PANEL_RADIUS).Do(Gradient(Theme::VIDEO.Lighter(0.3F))),
        RoundedArea("Ground", ground, Theme::PANEL_RADIUS - FRAME).Fill(Margin::All(FRAME)),
    }).Children(std::move(children));
    // clang-format on
}

// Bursts once, whenever it is activated, in front of the chest.
Node BurstOf(Node particles, int count) {
    // Touches just the place and the timing, so the look that was set on the same particle system
    // before stays. The count is captured by value, because the callback may run after this
    // function has returned.
    return particles.Position({0, 16, -200}).Set<ParticleSystem>([count](ParticleSystem& burst) {
        burst.playOnEnable = true;
        burst.looping = false;
        burst.bursts = {{0, count}};
    });
}

void Sparkles(ParticleSystem& sparkles) {
    // Runs on real time, so the burst goes on even while the game's time is slowed or stopped.
    sparkles.unscaledTime = true;
    sparkles.worldSpace = false;
    sparkles.shape = {.kind = EmitterShape::Kind::CIRCLE, .radius = 20};
    sparkles.sprite = FindSprite("sparkle");
    sparkles.randomColors = {Colors::WHITE, Theme::KEY, GLOW};
    sparkles.lifetime = {0.5F, 1};
    sparkles.startSpeed = {260, 620};
    sparkles.startSize = {20, 44};
    sparkles.spin = {-180, 180};
    sparkles.drag = 4;
    // A sparkle with a start size of 40 and a life of one second appears at 24, is full size after
    // 0.2 seconds and has shrunk to nothing at the end.
    sparkles.sizeOverLife = Curve({{0, 0.6F}, {0.2F, 1}, {1, 0}});
}

// Meant for a burst of one: a single glow that stands still, larger than the cell at 260, and
// fades out within 0.55 seconds.
void Flare(ParticleSystem& flare) {
    flare.unscaledTime = true;
    flare.worldSpace = false;
    flare.sprite = FindSprite("glow");
    flare.startColor = GLOW;
    flare.additive = true;
    flare.lifetime = 0.55F;
    flare.startSpeed = 0;
    flare.startSize = 260;
    flare.alphaOverLife = Curve({{0, 0.8F}, {1, 0}});
}

// The index counts from 0 and the names from 1, so index 0 gives "Chest1". Depth decides what is
// in front: the shadow lies at 100, the chest at 0, the special reward at -100 and the bursts at
// -200.
Node Block(int index) {
    const Node shadow = Node("Shadow").With<SpriteRenderer>(FindSprite("soft-shadow"),
                                                            Color::Hex(0x120A38).WithAlpha(0.8F), Vec2(160, 60));
    // clang-format off
    return Group("Chest" + std::to_string(index + 1), CELL, {
        Group("Effects", {
            Group("Special", {Rays("Rays", 200, GLOW), BurstOf(ConfettiBurst("Confetti"), 50)}),
            Group("Default", {
                BurstOf(Node("Flare").Set<ParticleSystem>(Flare), 1),
                BurstOf(Node("Sparkles").Set<ParticleSystem>(Sparkles), 24),
            }),
        }).Inactive(),
        Group("Button", {
            Node(shadow).Position({0, CHEST_FOOT_Y - 4, 100}),
            ChestModel().Position({13, CHEST_FOOT_Y + 2, 0}),
        }).With<Button>(),
        Group("Reward", {
            Node("Special").Position({0, 0, -100}),
            Group("Gem", {
                Icon("Icon", "gem-pile", 112).At({0, 18}),
                Label("Text", TextStyle::TITLE).Size({144, 56}).At({0, -48}),
            }),
            Node("ScaleSphere").Size(Vec2(112)),
        }).Do(PopIn()).Inactive(),
    }).With<ChestRoomChestController>();
    // clang-format on
}

// Nothing flat comes between the chests, so they are drawn in one go.
Node Vault() {
    const Vec2 size{WIDTH, 532};
    const Vec2 inside = size - 2 * FRAME;
    // Half the step from cell to cell, 83 by 85. The middle cell ends 80 from the centre and the
    // next one starts at 86, so a post at 83 stands in the middle of the gap.
    const Vec2 offset = (CELL + CELL_GAP) / 2.0F;
    Node vault = Framed("ChestRect", size, NICHE, {});
    for (const float side : {-1.0F, 1.0F}) {
        vault.Child(Plain("Post", VAULT).Size({CELL_GAP, inside.y}).At({side * offset.x, 0}));
        vault.Child(Plain("Shelf", VAULT).Size({inside.x, CELL_GAP}).At({0, side * offset.y}));
    }
    // The grid has three columns, and the posts and shelves above divide the vault into three by
    // three, so the count has to stay at nine for the chests to match them.
    std::vector<Node> blocks;
    blocks.reserve(ChestRoomConfig::CHEST_COUNT);
    for (int i = 0; i < ChestRoomConfig::CHEST_COUNT; ++i) blocks.push_back(Block(i));
    return vault.Child(CellGrid("Blocks", 3, CELL, CELL_GAP, blocks));
}

Node BestPrize(std::string name) {
    // clang-format off
    return Group(std::move(name), Vec2(128), {
        Rays("Rays", 136, GLOW.WithAlpha(0.8F)),
        Node("Item"),
        Node("ScaleSphere").Size(Vec2(92)),
    }).With<ChestRoomSpecialRewardController>();
    // clang-format on
}

// The row is 128 + 4 + 216 + 4 + 128 = 480 wide and fits the 506 inside the frame.
Node BestPrizes() {
    const Node title =
        Label("Title", TextStyle::BUTTON).Size({216, 128}).Do(Tinted(Theme::KEY)).Set<Text>([](Text& label) {
            label.lineHeight = 1;
        });
    return Framed("TopBar", {WIDTH, 152}, VAULT,
                  {Row("SpecialRewards", 4, {BestPrize("First"), title, BestPrize("Second")})});
}

}  // namespace

// The column hangs by its bottom edge at -328, so it grows upwards and leaves the footer free. The
// footer's parts share one space: the next button reaches from -364 to -468, over the hint at -372
// and the keys at -460. They cannot all be shown together, and each is fadeable so that it can
// come and go by itself.
Node ChestRoomLayout() {
    constexpr float FOOTER_Y = -416;
    // clang-format off
    return Screen<ChestRoomMenu>("ChestRoomMenu", {
        Backdrop("Wall", WALL).Do(Gradient(Color::Hex(0x6670A0))),
        Column("Panel", 24, {
            TitleRibbon("Ribbon", "CHEST ROOM", Theme::ALERT, {360, 80}),
            BestPrizes(),
            Vault(),
        }).Pivot(Anchor::BOTTOM).At({0, -328}).Do(PopIn()),
        Label("KeysText", "Tap a chest to open it!", TextStyle::BUTTON).At({0, FOOTER_Y + 44}).Do(Fadeable()),
        KeyRow(104).At({0, FOOTER_Y - 44}).Do(Fadeable()),
        PushButton("KeyRefillButton", "+3", ButtonStyle::VIDEO)
            .Child(Icon("Key", "key", 60)).Do(OnChild("Text", FontSize(40)))
            .At({0, FOOTER_Y + 8}).Do(Fadeable()).Do(PopIn(Importance::HIGH))
            .OnClick(&ChestRoomMenu::OnKeyRefillClicked),
        LinkButton("NoThanksButton", "No thanks").At({0, FOOTER_Y - 84}).Do(Fadeable())
            .OnClick(&ChestRoomMenu::OnNoThanksClicked),
        PushButton("NextButton", "NEXT").Size(MAIN_BUTTON_SIZE).Do(OnChild("Text", FontSize(40)))
            .At({0, FOOTER_Y}).Do(Fadeable()).Do(PopIn(Importance::HIGH))
            .OnClick(&ChestRoomMenu::OnNextClicked),
    }).With<SafeFit>().Inactive();
    // clang-format on
}

}  // namespace Daub
