/*
 * Fills one pooled segment of the path for each new use. Init numbers the buttons, paints the
 * ground and its blend into the next segment's world, then scatters breathing scenery. The buttons
 * and path points must be ready before the scenery, because Overlaps keeps it clear of both. A
 * palette change repaints at once but swaps the scenery a frame later, and recycling hands the
 * scenery back to the pool in RoadMapManager.
 */
#include "framework/road_map/road_map_chunk.h"

#include <algorithm>

#include "engine/mesh/mesh.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/pools/p_scene_object.h"
#include "framework/core/random/p_random.h"
#include "framework/road_map/road_map_level_button.h"

namespace Daub {

namespace {

constexpr float BUTTON_SCALE = 0.1F;
constexpr PRandom::Domain<float> BUTTON_SCALE_MULTIPLIER_RANGE{0.8F, 1};

constexpr PRandom::Domain<int> DECORATION_COUNT_RANGE{7, 20};
constexpr PRandom::Domain<float> DECORATION_SCALE_RANGE{0.05F, 0.1F};
constexpr PRandom::Domain<float> DECORATION_Z_RANGE{-0.45F, 0.45F};
constexpr float MIN_DECORATION_DISTANCE = 1.2F * DECORATION_SCALE_RANGE.max;
constexpr int MAX_DECORATION_TRY_COUNT = 20;
// At this shape of screen the scenery spreads over one unit.
constexpr float REFERENCE_ASPECT = 0.5625F;

constexpr float BREATHE_SCALE_CHANGE = 0.075F;
constexpr PRandom::Domain<float> BREATHE_DURATION_RANGE{1, 3};

// Width and depth start low while height starts high, and the tween swaps them, so the decoration
// squashes and stretches. A scale of 0.1 swings between 0.09625 and 0.10375. The tween has no end
// of its own, so RecycleDecorations has to kill it.
void StartBreathing(SceneObject& decoration, float scale) {
    const float low = scale * (1 - BREATHE_SCALE_CHANGE / 2);
    const float high = scale * (1 + BREATHE_SCALE_CHANGE / 2);
    decoration.SetLocalScale({low, high, low});
    Tweens::Scale(decoration, {high, low, high}, PRandom::Range(BREATHE_DURATION_RANGE))
        .SetEase(Ease::IN_OUT_SINE)
        .SetLoops(LOOP_FOREVER, LoopType::YOYO)
        .Unscaled();
}

// Guides at z 0 and 0.2 give points at 0, 0.1 and 0.2. The one in the middle keeps scenery out of
// the gap between two guides.
std::vector<Vec3> PathPoints(const SceneObject& chunk) {
    std::vector<Vec3> points;
    for (const auto& guide : chunk.Child("DecorationGuides").Children()) {
        const Vec3 point = chunk.ToLocal(guide->Position());
        if (!points.empty()) points.push_back((points.back() + point) / 2.0F);
        points.push_back(point);
    }
    return points;
}

}  // namespace

void RoadMapChunk::Init(int chunkIndex, int levelNumber) {
    // A rebuild still waiting from the segment's earlier use would otherwise replace the scenery
    // made below.
    StopAllRoutines();
    index = chunkIndex;
    if (buttons.empty()) {
        const SceneObject& parent = Object().Child("Buttons");
        for (int i = 0; i < LEVEL_COUNT; ++i) buttons.emplace_back(parent.ChildAt(i).Get<RoadMapLevelButton>());
    }
    pathPoints = PathPoints(Object());

    // Segment 2 starts from 20, and the increment before use numbers its buttons 21 to 30.
    int number = LEVEL_COUNT * index;
    for (const auto& button : buttons) {
        button->Init(++number, levelNumber);
        button->Object().SetLocalScale(BUTTON_SCALE * PRandom::Range(BUTTON_SCALE_MULTIPLIER_RANGE));
    }
    worldName = GetWorld().name;
    InitGround();
    InitDecorations();
}

SceneObject* RoadMapChunk::GetButton(int levelNumber) const {
    for (const auto& button : buttons) {
        if (button->GetNumber() == levelNumber) return &button->Object();
    }
    return nullptr;
}

// The first level stands for the whole segment, since a world lasts as many levels as a segment
// holds. Segment 2 asks for level 21, or for level 31 when looking one ahead.
RoadMapManager::World& RoadMapChunk::GetWorld(int chunksAhead) const {
    return RoadMapManager::instance->GetWorld(LEVEL_COUNT * (index + chunksAhead) + 1);
}

void RoadMapChunk::InitGround() const {
    const Color here = GetWorld().RoadMapColor();
    const Color ahead = GetWorld(1).RoadMapColor();
    Object().Child<MeshRenderer>("Ground").OwnMaterial()->color = here;

    auto& gradient = Object().Child<MeshRenderer>("Gradient");
    // The vertices are coloured in a copy, so that segments sharing the original mesh keep their
    // own colours.
    Mesh mesh = *gradient.mesh;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        mesh.vertices[i].color = i < 2 ? here : (i < 4 ? ahead : Colors::CLEAR);
    }
    gradient.mesh = Share(std::move(mesh));
}

void RoadMapChunk::InitDecorations() {
    const SceneObject* original = GetWorld().fixedDecorationTemplate.Get();
    if (!original) return;
    // An aspect of 0.5625 gives 0.5, and a wider one of 0.75 gives about 0.67.
    const float halfWidth = Camera::Aspect() / REFERENCE_ASPECT / 2;
    for (int left = PRandom::Range(DECORATION_COUNT_RANGE); left > 0; --left) PlaceDecoration(*original, halfWidth);
}

// The size is drawn once and only the place is tried again. When no try finds room, the decoration
// is left out, so a crowded segment ends up with fewer than were drawn.
void RoadMapChunk::PlaceDecoration(const SceneObject& original, float halfWidth) {
    const float scale = PRandom::Range(DECORATION_SCALE_RANGE);
    for (int attempt = 0; attempt < MAX_DECORATION_TRY_COUNT; ++attempt) {
        const Vec3 point{PRandom::Range(-halfWidth, halfWidth), 0, PRandom::Range(DECORATION_Z_RANGE)};
        if (Overlaps(point, scale / 2)) continue;

        SceneObject& decoration = RoadMapManager::instance->GetObject(original, &Object().Child("Decorations"));
        decoration.SetLocalPosition(point);
        decoration.SetLocalEulerAngles({0, PRandom::Range(0.0F, 360.0F), 0});
        PSceneObject::SetLayer(decoration, "RoadMap");
        StartBreathing(decoration, scale);
        decorations.emplace_back(decoration);
        return;
    }
}

// The clearance grows with the decoration: a scale of 0.08 comes in as radius 0.04 and must stay
// more than 0.08 from the path and 0.12 from a button. Buttons are compared in world space, the
// rest in local space.
bool RoadMapChunk::Overlaps(Vec3 point, float radius) const {
    const auto nearPath = [&](Vec3 guide) { return glm::distance(point, guide) <= 2 * radius; };
    const auto nearButton = [&](const Ref<RoadMapLevelButton>& button) {
        return glm::distance(Object().ToWorld(point), button->Object().Position()) <= 3 * radius;
    };
    // The least distance between two is more than any of them is wide.
    const auto nearDecoration = [&](const Ref<SceneObject>& other) {
        return glm::distance(point, other->LocalPosition()) < MIN_DECORATION_DISTANCE;
    };
    return std::any_of(pathPoints.begin(), pathPoints.end(), nearPath) ||
           std::any_of(buttons.begin(), buttons.end(), nearButton) ||
           std::any_of(decorations.begin(), decorations.end(), nearDecoration);
}

void RoadMapChunk::OnPaletteChanged() {
    InitGround();
    // The same world needs only new ground colours, so its scenery stays where it is.
    if (GetWorld().name == worldName) return;
    worldName = GetWorld().name;
    StopAllRoutines();
    StartRoutine(RebuildDecorations());
}

Routine RoadMapChunk::RebuildDecorations() {
    // Several changes within one frame end in a single rebuild, as each new one stops the routine
    // still waiting here.
    co_await NextFrame();
    // InitDecorations places nothing until the world has its fixed template, which this call makes
    // if needed.
    RoadMapManager::instance->InitPoolForWorld(GetWorld());
    RecycleDecorations();
    InitDecorations();
}

void RoadMapChunk::RecycleDecorations() {
    for (const Ref<SceneObject>& decoration : decorations) {
        Tweens::Kill(*decoration);
        // The pool also serves scenery outside the road map, so the layer is put back before the
        // object returns.
        PSceneObject::SetLayer(*decoration, "Default");
        RoadMapManager::instance->Recycle(*decoration);
    }
    decorations.clear();
}

void RoadMapChunk::OnRecycle() {
    StopAllRoutines();
    for (const auto& button : buttons) button->StopPulse();
    RecycleDecorations();
}

}  // namespace Daub
