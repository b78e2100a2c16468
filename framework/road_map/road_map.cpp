/*
 * Shows a scrolling map of the levels before certain common levels and closes it when the player
 * presses the current one. OnInit decides between Show and Hide. Show resets the scroll, builds
 * the chunks around the current level and places the marker there. Update then scrolls, keeps the
 * chunks in step with the camera, and looks for the press. Chunks come from RoadMapManager's pool
 * and go back to it.
 */
#include "framework/road_map/road_map.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/events.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/input/input.h"
#include "framework/core/time/game_time.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/utils/p_math.h"
#include "framework/road_map/road_map_chunk.h"
#include "framework/road_map/road_map_level_button.h"
#include "framework/services/ads/ad_manager.h"

namespace Daub {

namespace {

constexpr float CAMERA_MIN_Z_ADS = -0.555F;
constexpr float CAMERA_MIN_Z_NO_ADS = -0.46F;
constexpr float CHUNK_GENERATION_MARGIN = 0.1F;
constexpr float HALF_CHUNK = RoadMapChunk::DEPTH / 2;

constexpr float PLAYER_MARKER_HOVER_DISTANCE = 0.07F;
constexpr float PLAYER_MARKER_HOVER_MOVEMENT = 0.05F;
constexpr float PLAYER_MARKER_HOVER_DURATION = 1;
// Between the marker and the other buttons, in world units.
constexpr float PLAYER_MARKER_CLEARANCE = 0.004F;
// How far aside the marker may stand, as a share of half the width of the current button's top, so that it still
// points at it.
constexpr float PLAYER_MARKER_REACH = 0.9F;
constexpr float LOST_MARKER_APPEAR_DISTANCE = 2;
constexpr float LOST_MARKER_FADE_DURATION = 0.15F;
constexpr float INPUT_TARGET_RADIUS_MULTIPLIER = 1.5F;

// Further out a float is too coarse to place a button that can be hit, and the map could never be closed.
constexpr int LAST_MAPPED_LEVEL = 100'000;

int CurrentLevel() {
    return MessageManager::AskInt("CommonLevel");
}

// Depths in front of the first chunk count as chunk 0, so no negative index is asked for.
int GetChunkIndex(float depth) {
    return std::max(0, static_cast<int>(depth + HALF_CHUNK));
}

bool ShouldShowAdPanel() {
    return AdManager::AreAdsEnabled();
}

}  // namespace

// The first stretch has its own two levels. After it, places 1 and 5 of each chunk's worth of
// levels count: LEVEL_COUNT + 1, for example, is the first level of the second chunk.
bool RoadMap::IsDueLevel(int levelNumber) {
    if (levelNumber < RoadMapChunk::LEVEL_COUNT) return levelNumber == 3 || levelNumber == 7;
    const int place = levelNumber % RoadMapChunk::LEVEL_COUNT;
    return (place == 1 || place == 5) && levelNumber <= LAST_MAPPED_LEVEL;
}

bool RoadMap::ShouldBeVisible() const {
    if (MessageManager::AskBool("IsBonusLevel") || MessageManager::AskBool("IsChallengeLevel")) return false;
    const int level = CurrentLevel();
    // Once closed, the map does not come back for the level it was last shown for. While it is
    // still open it stays, which matters because OnInit can run twice for one start.
    return IsDueLevel(level) && (level != lastShowLevel || IsVisible());
}

bool RoadMap::IsVisible() const {
    return Object().IsActive();
}

// Has a meaning once MarkCurrentLevel has set the target. The target holds x and z, so its second
// part goes into the z of a point on the ground.
Vec2 RoadMap::CurrentLevelScreenPoint() const {
    return Vec2(cam->WorldToScreen({inputTargetPosition.x, 0, inputTargetPosition.y}));
}

void RoadMap::Awake() {
    Singleton::SetInstance(this, instance);
    const SceneObject& root = Object();
    chunksParent = root.Child("Chunks");
    cam = root.Child<Camera>("Camera");
    playerMarker = root.Child("PlayerMarker");
    lowerEdge = root.Child("Sphere0");
    upperEdge = root.Child("Sphere1");
    topLostMarker.group = root.Child<CanvasGroup>("_Canvas/LostMarkers/Top");
    bottomLostMarker.group = root.Child<CanvasGroup>("_Canvas/LostMarkers/Bottom");
}

void RoadMap::Start() {
    EventManager::AddListener<Events::Core::Init>(this, [this] {
        // Until this is set, Update ignores presses on the current level, so the map cannot be
        // closed before the game is ready.
        gameStarted = true;
        OnInit();
    });
    EventManager::AddListener<Events::UI::WorldOccluded>(this, [this] { worldOccluded = true; });
    EventManager::AddListener<Events::UI::WorldNoLongerOccluded>(this, [this] { worldOccluded = false; });
    EventManager::AddListener<PaletteChanged>(this, &RoadMap::OnPaletteChanged);
    MessageManager::Listen("IsRoadMapVisible", [this] { return IsVisible(); });
    for (const LostMarker* marker : {&topLostMarker, &bottomLostMarker}) {
        marker->group->Object().Child<Button>("Button").onClick.Add([this] { OnLostMarkerPressed(); });
        // The markers stay active from here on; LostMarker hides them through alpha and raycasts.
        marker->group->Object().SetActive(true);
    }
    // Settles the visibility at once, without waiting for the Init event, which runs the same
    // decision again.
    OnInit();
}

void RoadMap::OnInit() {
    if (ShouldBeVisible()) {
        Show();
        return;
    }
    Hide();
    // Announced just when an occlusion is still noted, so that listeners are not told of an end
    // without a beginning.
    if (worldOccluded) EventManager::Call<Events::UI::WorldNoLongerOccluded>();
}

void RoadMap::Show() {
    Object().SetActive(true);
    lastShowLevel = CurrentLevel();
    EventManager::Call<Events::UI::WorldOccluded>();
    // The camera's lower limit and the bottom bar depend on the same check and must change
    // together.
    scroll = RoadMapScroll(ShouldShowAdPanel() ? CAMERA_MIN_Z_ADS : CAMERA_MIN_Z_NO_ADS);
    Object().Child("_Canvas/BottomBar").SetActive(ShouldShowAdPanel());
    // The range from 0 to -1 is empty, so all chunks go back to the pool. UpdateChunks adds only
    // those that are missing; a chunk kept from before would still be set up for the old current
    // level.
    RecycleChunksOutside(0, -1);
    FocusOnLevel(lastShowLevel);
    // Must follow FocusOnLevel, which creates the chunk that holds the button and puts the camera
    // where the screen measurements need it.
    MarkCurrentLevel(lastShowLevel);
    topLostMarker.Reset();
    bottomLostMarker.Reset();
}

// Nothing keeps animating behind the level.
void RoadMap::Hide() {
    RecycleChunksOutside(0, -1);
    Tweens::Kill(*playerMarker);
    Object().SetActive(false);
}

void RoadMap::Close() {
    AudioManager::Sfx().Play("click");
    UiManagerBase::main->Invoke("OnRoadMapHide");
    EventManager::Call<Events::UI::WorldNoLongerOccluded>();
    Hide();
}

void RoadMap::OnPaletteChanged() {
    for (const auto& chunk : chunks) chunk->OnPaletteChanged();
}

void RoadMap::OnLostMarkerPressed() {
    FocusOnLevel(CurrentLevel());
}

void RoadMap::FocusOnLevel(int levelNumber) {
    // Levels are spaced evenly, DEPTH / LEVEL_COUNT apart, with level 1 at 0.
    const float depth = static_cast<float>(levelNumber - 1) * RoadMapChunk::DEPTH / RoadMapChunk::LEVEL_COUNT;
    // HALF_CHUNK accounts for chunks being placed by their middle, and orthographicSize is half
    // the height of the view.
    scroll.JumpTo(depth - HALF_CHUNK - cam->orthographicSize);
    UpdateChunks();
}

void RoadMap::UpdateChunks() {
    Vec3 position = cam->Object().LocalPosition();
    position.z = scroll.Z();
    cam->Object().SetLocalPosition(position);

    // The distance scrolled from the lower limit gives the range of depths that needs chunks,
    // widened a little at both ends so that a chunk is ready before it is needed.
    const float travelled = scroll.Z() - scroll.MinZ();
    const float lower = travelled - HALF_CHUNK - CHUNK_GENERATION_MARGIN;
    const float upper = travelled + 2 * cam->orthographicSize + CHUNK_GENERATION_MARGIN;
    lowerEdge->SetLocalPosition({0, 0, lower});
    upperEdge->SetLocalPosition({0, 0, upper});

    // Recycling comes first, so that the pool has objects to hand out again for the chunks added
    // below.
    RecycleChunksOutside(GetChunkIndex(lower), GetChunkIndex(upper));
    for (int index = GetChunkIndex(lower); index <= GetChunkIndex(upper); ++index) {
        if (!FindChunk(index)) AddChunk(index);
    }
}

void RoadMap::RecycleChunksOutside(int first, int last) {
    // The predicate also returns the object to the pool. That works because erase_if calls it once
    // for each chunk.
    std::erase_if(chunks, [first, last](const Ref<RoadMapChunk>& chunk) {
        const bool outside = chunk->GetIndex() < first || chunk->GetIndex() > last;
        if (outside) RoadMapManager::instance->Recycle(chunk->Object());
        return outside;
    });
}

void RoadMap::AddChunk(int index) {
    RoadMapManager& pool = *RoadMapManager::instance;
    SceneObject& object = pool.GetObject(pool.GetChunkTemplate(), chunksParent.Get());
    object.SetLocalPosition({0, 0, static_cast<float>(index) * RoadMapChunk::DEPTH});
    chunks.emplace_back(object.Get<RoadMapChunk>())->Init(index, CurrentLevel());
}

RoadMapChunk* RoadMap::FindChunk(int index) const {
    for (const auto& chunk : chunks) {
        if (chunk->GetIndex() == index) return chunk.Get();
    }
    return nullptr;
}

void RoadMap::MarkCurrentLevel(int levelNumber) {
    // Subtracting 1 keeps a chunk's last level in that chunk: level LEVEL_COUNT falls in chunk 0
    // and the next one in chunk 1. The chunk must already exist, as the result of FindChunk is
    // used unchecked.
    const SceneObject& button = *FindChunk((levelNumber - 1) / RoadMapChunk::LEVEL_COUNT)->GetButton(levelNumber);
    const Vec3 position = button.Position();
    inputTargetPosition = {position.x, position.z};
    // Half the button's scale, enlarged by half again to make it easier to hit: a scale of 0.1
    // gives a radius of 0.075.
    inputTargetRadius = button.WorldScale().x * INPUT_TARGET_RADIUS_MULTIPLIER / 2;

    const float lowest = position.y + PLAYER_MARKER_HOVER_DISTANCE;
    const float highest = lowest + PLAYER_MARKER_HOVER_MOVEMENT;
    playerMarker->SetActive(true);
    // A hover still running from an earlier call would move the marker away from the positions set
    // below.
    Tweens::Kill(*playerMarker);
    playerMarker->SetPosition({position.x, lowest, position.z});
    const Rect low = cam->ScreenRect(PMath::GetBounds(*playerMarker));
    playerMarker->SetPosition({position.x, highest, position.z});
    const Rect high = cam->ScreenRect(PMath::GetBounds(*playerMarker));
    // The marker is measured at both ends of its hover, and this rectangle spans the two, so the
    // shift keeps it clear during the whole movement.
    const Rect sweep{glm::min(low.min, high.min), glm::max(low.Max(), high.Max()) - glm::min(low.min, high.min)};
    playerMarker->SetPosition({position.x + PlayerMarkerShift(button, sweep), highest, position.z});
    // Starts from the highest point, where the line above left the marker, and swings between
    // there and the lowest. Unscaled time keeps it moving when the game's time stands still.
    Tweens::Move(*playerMarker, Axis::Y, lowest, PLAYER_MARKER_HOVER_DURATION)
        .SetEase(Ease::IN_OUT_SINE)
        .SetLoops(LOOP_FOREVER, LoopType::YOYO)
        .Unscaled();
}

// The marker points down at its button. Where the path runs on straight up, the next buttons stand where it would
// hover; it then moves aside, as little as clears them.
float RoadMap::PlayerMarkerShift(const SceneObject& button, const Rect& marker) const {
    const Vec3 center = button.Position();
    // One world unit along x, measured on the screen. In an orthographic view this factor is the
    // same at every depth, so it serves for all the buttons.
    const float pixelsPerUnit = cam->WorldToScreen(center + Vec3(1, 0, 0)).x - cam->WorldToScreen(center).x;
    const float clearance = PLAYER_MARKER_CLEARANCE * pixelsPerUnit;
    const float reach = cam->ScreenRect(PMath::GetBounds(button.Child("Top"))).size.x / 2 * PLAYER_MARKER_REACH;

    // The shifts, in pixels, that would bring it onto another button's top.
    std::vector<std::pair<float, float>> blocked;
    for (const auto& chunk : chunks) {
        for (const auto& other : chunk->GetButtons()) {
            if (&other->Object() == &button) continue;
            const Rect top = cam->ScreenRect(PMath::GetBounds(other->Object().Child("Top")));
            // Buttons wholly above or below the hovering marker, clearance included, cannot touch
            // it at any sideways shift.
            if (top.min.y - clearance >= marker.Max().y || top.Max().y + clearance <= marker.min.y) continue;
            // A marker from 100 to 120 and a top from 110 to 130 with a clearance of 2 give 110 -
            // 2 - 120 = -12 and 130 + 2 - 100 = 32: shifts between these would overlap.
            blocked.emplace_back(top.min.x - clearance - marker.Max().x, top.Max().x + clearance - marker.min.x);
        }
    }
    // The smallest free shift is either none at all or one that just touches the end of a blocked
    // range, so no other values need trying.
    std::vector<float> shifts{0};
    for (const auto& [left, right] : blocked) shifts.insert(shifts.end(), {left, right});
    // Ordered by size, so the first free shift is the smallest one, and everything after the first
    // that exceeds the reach can be dropped.
    std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
    for (const float shift : shifts) {
        if (std::abs(shift) > reach) break;
        // The comparisons are strict, so the ends of a range count as free. Otherwise each
        // candidate would be blocked by the range it came from.
        const auto covers = [shift](const auto& range) { return shift > range.first && shift < range.second; };
        if (std::ranges::none_of(blocked, covers)) return shift / pixelsPerUnit;
    }
    // No free place lies within reach; the marker stays centred over its button and may overlap
    // another.
    return 0;
}

void RoadMap::Update() {
    const auto touches = Input::Touches();
    scroll.Update(touches.empty() ? nullptr : touches.data(), static_cast<float>(Display::Current().size.y),
                  GameTime::DeltaTime());
    UpdateChunks();
    if (gameStarted && IsCurrentLevelPressed()) {
        Close();
        // Close has recycled the chunks and hidden the map, so there are no markers left to
        // update.
        return;
    }
    UpdateLostMarkers();
}

void RoadMap::UpdateLostMarkers() {
    // Positive when the view has moved on past the marker, negative when the marker lies further
    // up. At 2.5 the bottom marker shows, at -2.5 the top one, and within 2 either way neither
    // does.
    const float ahead = scroll.Z() + cam->orthographicSize - playerMarker->LocalPosition().z;
    bottomLostMarker.SetShowing(ahead > LOST_MARKER_APPEAR_DISTANCE);
    topLostMarker.SetShowing(ahead < -LOST_MARKER_APPEAR_DISTANCE);
}

bool RoadMap::IsCurrentLevelPressed() const {
    if (!Input::GetMouseButtonDown()) return false;
    const Ray ray = cam->ScreenPointToRay(Input::MousePosition());
    // A ray that is level or points upwards does not meet the ground ahead, and a y of 0 would
    // divide by zero below.
    if (ray.direction.y >= 0) return false;
    // Follows the ray to height 0. From a height of 5 with a y direction of -0.5 the quotient is
    // -10, so the point lies 10 directions along the ray.
    const Vec3 ground = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    return glm::distance(Vec2(ground.x, ground.z), inputTargetPosition) < inputTargetRadius;
}

void RoadMap::LostMarker::Reset() {
    // A fade still running would overwrite the alpha set next.
    Tweens::Kill(*group);
    group->alpha = 0;
    group->blocksRaycasts = false;
    showing = false;
}

void RoadMap::LostMarker::SetShowing(bool value) {
    // Update calls this every frame; without the comparison the fade would start again each time
    // and never get far.
    if (std::exchange(showing, value) == value) return;
    Tweens::Kill(*group);
    Tweens::Fade(*group, value ? 1.0F : 0.0F, LOST_MARKER_FADE_DURATION).SetEase(Ease::LINEAR).Unscaled();
    // Switches at once and not at the end of the fade, so a marker that is fading out no longer
    // takes presses.
    group->blocksRaycasts = value;
}

}  // namespace Daub
