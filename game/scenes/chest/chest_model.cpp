/*
 * Builds a treasure chest out of simple shapes and merges them into four meshes that share one
 * material. Body, Lid and Treasure each return a mesh in coordinates of their own, MakeParts puts
 * these together, and ChestModel hangs the results in a tree of nodes. The front looks along
 * negative z, and the body stands on y = 0 with its rim at BODY_HEIGHT.
 */
#include "game/scenes/chest/chest_model.h"

#include "engine/core/run_state.h"
#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/meshes.h"
#include "engine/render/mesh_renderer.h"
#include "framework/chest_room/chest_room_chest_controller.h"
#include "game/scenes/maze/maze_meshes.h"
#include "game/scenes/toy_colors.h"

namespace Daub {
namespace {

constexpr Color WOODS[] = {Color::Hex(0xD9843C), Color::Hex(0xC66E2E), Color::Hex(0xE39548)};
// Between the planks, and inside.
constexpr Color DARK_WOOD = Color::Hex(0x5E2C1C);
constexpr Color GOLD = Color::Hex(0xFFD23F);
constexpr Color PALE_GOLD = Color::Hex(0xFFF0A8);

constexpr float WIDTH = 104;
constexpr float DEPTH = 68;
constexpr float BODY_HEIGHT = 48;
constexpr float LID_RADIUS = DEPTH / 2;
// Scales the height of the arch alone: the gold bands, 36.5 in radius, rise about 33.6 above its
// foot.
constexpr float LID_FLATNESS = 0.92F;
constexpr float WALL = 6;
// Taken off a plank's height in the body, which leaves a gap that shows the core behind it. The
// lid's planks give up half as much.
constexpr float SEAM = 1.4F;
constexpr float BAND_WIDTH = 13;
constexpr float BAND_X = 33;
constexpr float RIM_HEIGHT = 7;
constexpr float KEYHOLE_Y = 30;
// The lock plate is centred on z = -38, so the key's origin starts 90 units in front of it.
constexpr float KEY_START_Z = -128;

// ChestModel multiplies pitch by yaw, which turns the chest about its own upright axis first and
// then tips the result. The other order would make it lean sideways.
constexpr float VIEW_PITCH = -20;
constexpr float VIEW_YAW = -29;

Mesh Bar(Vec3 size) {
    return Meshes::BevelledBox(size, 1.5F);
}

// Four bars around the chest at that height, which stand `proud` of its walls.
void AddFrame(MeshBuilder& builder, float y, float height, float proud, Color color) {
    // With `proud` at 3 the bars are 9 thick and the frame is 110 by 74. The side bars then centre
    // on x = 50.5 and reach from 46 to 55, that is from the inside of a 6 unit wall to 3 units
    // outside it.
    const float thickness = WALL + proud;
    const Vec2 outer(WIDTH + 2 * proud, DEPTH + 2 * proud);
    const Vec2 middle = (outer - thickness) / 2.0F;
    for (const float side : {-1.0F, 1.0F}) {
        builder.Add(Bar({outer.x, height, thickness}), {.position = {0, y, side * middle.y}, .color = color});
        // One unit shorter than the frame is deep, so the ends stay half a unit behind the faces
        // of the front and back bars. Faces in the same plane would flicker.
        builder.Add(Bar({thickness, height, outer.y - 1}), {.position = {side * middle.x, y, 0}, .color = color});
    }
}

// It points up, until it is pitched.
void AddRivet(MeshBuilder& builder, Vec3 position, float pitch) {
    const Mesh head = Meshes::Lathe({{3, 0}, {0, 2.5F}}, 6);
    builder.Add(head, {.position = position, .rotation = {pitch, 0, 0}, .color = PALE_GOLD});
}

void AddLock(MeshBuilder& builder) {
    // The plate is 8 deep and centred here, at z = -38, so its back meets the wall at -34 and its
    // face is at -42. The two dark shapes of the keyhole lie 0.3 in front of that face, or the
    // plate would hide them.
    constexpr float FRONT = -DEPTH / 2 - 4;
    const std::vector<Vec2> shield{{-15, 16}, {15, 16}, {15, -9}, {8, -17}, {0, -20}, {-8, -17}, {-15, -9}};
    builder.Add(Meshes::Extrude(shield, 8, 2.5F), {.position = {0, KEYHOLE_Y, FRONT}, .color = GOLD})
        .Add(Meshes::Disc(5.5F, 12),
             {.position = {0, KEYHOLE_Y + 2, FRONT - 4.3F}, .rotation = {-90, 0, 0}, .color = ToyColors::COAL})
        .Add(Meshes::Quad({5, 12}), {.position = {0, KEYHOLE_Y - 5, FRONT - 4.3F}, .color = ToyColors::COAL});
}

Mesh Body() {
    // The planks share the height below the rim: 41 / 3 is about 13.7 for each, seam included.
    // Another entry in WOODS makes them thinner and leaves the body's height as it is.
    constexpr float PLANK = (BODY_HEIGHT - RIM_HEIGHT) / std::size(WOODS);
    MeshBuilder builder;
    // The core lies 1.5 behind the faces of the planks, which makes the seams dark. Its top, at y
    // = 43, is also the floor inside the rim once the lid is off.
    builder.Add(Meshes::Box({WIDTH - 3, BODY_HEIGHT - 6, DEPTH - 3}),
                {.position = {0, BODY_HEIGHT / 2 - 2, 0}, .color = DARK_WOOD});
    float y = PLANK / 2;
    for (const Color wood : WOODS) {
        builder.Add(Bar({WIDTH, PLANK - SEAM, DEPTH}), {.position = {0, y, 0}, .color = wood});
        y += PLANK;
    }
    AddFrame(builder, BODY_HEIGHT - RIM_HEIGHT / 2, RIM_HEIGHT, 3, GOLD);

    for (const float side : {-1.0F, 1.0F}) {
        // Each band runs through the whole chest and stands 2.5 out at the front and back. The
        // rivets below use the same 2.5 to sit on its face, and a pitch of -90 or 90 points them
        // forwards or backwards.
        builder.Add(Bar({BAND_WIDTH, BODY_HEIGHT - 4, DEPTH + 5}),
                    {.position = {side * BAND_X, BODY_HEIGHT / 2 - 3, 0}, .color = GOLD});
        builder.Add(Meshes::Torus(9, 2.4F, 9, 3),
                    {.position = {side * (WIDTH / 2 + 2), 24, 0}, .rotation = {0, 0, 90}, .color = GOLD});
        for (const float face : {-1.0F, 1.0F}) {
            for (const float height : {11.0F, 30.0F})
                AddRivet(builder, {side * BAND_X, height, face * (DEPTH / 2 + 2.5F)}, face * 90);
        }
    }
    AddLock(builder);
    return builder.Merged();
}

// Half a barrel along x, with both ends closed.
Mesh Vault(float radius, float length) {
    constexpr int STEPS = 8;
    std::vector<Vec2> arch;
    // Both ends count, which gives nine points: the first is (radius, 0), the fifth (0, radius)
    // and the last (-radius, 0). Without the last one the arch would miss its second foot.
    for (int i = 0; i <= STEPS; ++i) {
        const float angle = PI * static_cast<float>(i) / STEPS;
        arch.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return MeshBuilder().Add(Meshes::Extrude(arch, length, 1.2F), {.rotation = {0, 90, 0}}).Merged();
}

// Its origin is the middle of its underside.
Mesh Lid() {
    constexpr int PLANKS = 6;
    constexpr float STEP = 180.0F / PLANKS;
    const auto onArch = [](float degrees, float radius) { return AngleAxis(degrees, {1, 0, 0}) * Vec3(0, radius, 0); };

    MeshBuilder arch;
    arch.Add(Vault(LID_RADIUS - 4, WIDTH - 3), {.color = WOODS[1]});
    for (int i = 0; i < PLANKS; ++i) {
        // Measured from straight up. Six planks of 30 degrees have their middles at -75, -45, -15,
        // 15, 45 and 75, from the front over the top to the back.
        const float angle = (static_cast<float>(i) + 0.5F) * STEP - 90;
        // As wide as the chord of its 30 degrees, about 17.6, less half a seam. Its middle lies at
        // 30.5 and it is 5 thick, so the outer face is at 33 and the long edges come out close to
        // LID_RADIUS.
        const Mesh plank = Bar({WIDTH, 5, 2 * LID_RADIUS * std::sin(Radians(STEP / 2)) - SEAM / 2});
        arch.Add(plank, {.position = onArch(angle, LID_RADIUS - 3.5F),
                         .rotation = {angle, 0, 0},
                         .color = WOODS[i % std::size(WOODS)]});
    }
    for (const float x : {-BAND_X, BAND_X}) {
        arch.Add(Meshes::Smoothed(Vault(LID_RADIUS + 2.5F, BAND_WIDTH), 30), {.position = {x, 0, 0}, .color = GOLD});
        for (const float angle : {-60.0F, -20.0F, 20.0F, 60.0F}) {
            AddRivet(arch, onArch(angle, LID_RADIUS + 2.3F) + Vec3(x, 0, 0), angle);
        }
    }

    MeshBuilder lid;
    // The arch is merged before it is scaled, so that planks, bands and rivets flatten together.
    // Scaled one by one, they would shrink along their own tilted axes and come apart.
    lid.Add(arch.Merged(), {.position = {0, 4, 0}, .scale = {1, LID_FLATNESS, 1}})
        .Add(Meshes::Box({WIDTH - 3, 2, DEPTH - 3}), {.position = {0, 3.5F, 0}, .color = Color::Hex(0xB02E55)})
        .Add(Bar({20, 20, 8}), {.position = {0, 9, -DEPTH / 2 - 2}, .color = GOLD})
        .Add(Meshes::Icosphere(6.5F, 0),
             {.position = {0, 10, -DEPTH / 2 - 6}, .color = ToyColors::VIOLET, .faceted = true});
    // The bars span y = 0.6 to 7.6. The lift keeps a thin line between this frame and the body's
    // when the chest is shut, and the height covers the foot of the arch, which starts at 4.
    AddFrame(lid, RIM_HEIGHT / 2 + 0.6F, RIM_HEIGHT, 3, GOLD);
    return lid.Merged();
}

// What shows while the lid is up.
Mesh Treasure() {
    constexpr Color STONES[] = {ToyColors::VIOLET, PALE_GOLD, ToyColors::PINK, ToyColors::VIOLET, ToyColors::CYAN};
    constexpr int COUNT = 16;
    constexpr float GOLDEN_ANGLE = 2.4F;
    MeshBuilder heap;
    heap.Add(Meshes::Sphere(1, 10, 6), {.scale = {WIDTH / 2 - 4, 12, DEPTH / 2 - 4}, .color = GOLD});
    for (int i = 0; i < COUNT; ++i) {
        // The square root spreads the stones evenly over the area; a plain fraction would crowd
        // them in the middle. Stone 0 lies in the centre at height 15, and stone 15, with `out`
        // about 0.97, near the edge at about 5.3.
        const float out = std::sqrt(static_cast<float>(i) / COUNT);
        const float angle = static_cast<float>(i) * GOLDEN_ANGLE;
        heap.Add(Meshes::Icosphere(8.5F, 0),
                 {.position = {38 * out * std::cos(angle), 15 - 10 * out, 19 * out * std::sin(angle)},
                  .rotation = Vec3(Degrees(angle)),
                  .color = STONES[i % std::size(STONES)],
                  .faceted = true});
    }
    return heap.Merged();
}

// `closed` holds body and lid in one mesh, while `bottom` and `top` are the same chest in two,
// with the treasure added to the bottom. A change to Body or Lid reaches both forms.
struct ChestParts {
    std::shared_ptr<Mesh> closed;
    std::shared_ptr<Mesh> bottom;
    std::shared_ptr<Mesh> top;
    std::shared_ptr<Mesh> key;
    std::shared_ptr<Material> material;
};

ChestParts MakeParts() {
    constexpr float KEY_SCALE = 105;
    const Mesh body = Body();
    const Mesh lid = Lid();
    const auto material = Materials::Lit();
    // Emission is added whatever the light, so a little warmth keeps the shaded sides from going
    // black.
    material->emission = Color{0.08F, 0.05F, 0.02F};
    // For `top`, the half turn and the shift put the lid's back edge on the origin and its front
    // at z = 68. ChestModel undoes the turn and places that origin at the back of the rim, so the
    // lid lands where `closed` has it but rotates about its hinge.
    return {
        .closed = MeshBuilder().Add(body).Add(lid, {.position = {0, BODY_HEIGHT, 0}}).Build(),
        .bottom = MeshBuilder().Add(body).Add(Treasure(), {.position = {0, BODY_HEIGHT - 4, 0}}).Build(),
        // Seen from the hinge, which faces backwards.
        .top = MeshBuilder().Add(lid, {.position = {0, 0, DEPTH / 2}, .rotation = {0, 180, 0}}).Build(),
        // Along z with its teeth down, and far enough in front of its origin for them to enter the lock.
        .key =
            MeshBuilder()
                .Add(*MazeMeshes::Key(),
                     {.position = {0, 0, 19}, .rotation = {0, 90, -90}, .scale = Vec3(KEY_SCALE), .color = PALE_GOLD})
                .Build(),
        .material = material,
    };
}

}  // namespace

Node ChestModel() {
    const ChestParts& parts = OncePerRun([] { return MakeParts(); });
    const auto part = [&parts](const char* name, const std::shared_ptr<Mesh>& mesh) {
        return Node(name).With<MeshRenderer>(mesh, parts.material);
    };
    // Chest and key are moved by the same x, the one the controller uses for the key in the lock.
    // This keeps the keyhole in line with the key; moving one alone would break that.
    const float keyholeX = ChestRoomChestController::KEY_IN_LOCK.x;
    // clang-format off
    return Node("Model", {
        Node("Chest", {
            part("Closed", parts.closed),
            part("Bottom", parts.bottom),
            part("Top", parts.top).Position({0, BODY_HEIGHT, DEPTH / 2}).Rotation({0, 180, 0}),
        }).Position({keyholeX, 0, 0}),
        part("Key", parts.key).Position({keyholeX, KEYHOLE_Y, KEY_START_Z}),
    }).Rotation(ToEuler(AngleAxis(VIEW_PITCH, {1, 0, 0}) * AngleAxis(VIEW_YAW, {0, 1, 0})));
    // clang-format on
}

}  // namespace Daub
