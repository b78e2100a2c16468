/*
 * Builds the loaded level on Core::Init, then paints floor cells and collects their items until
 * the level ends. The floor tiles, the gems and the key's place are all addressed by grid cell, so
 * painting a cell leads straight to what lies on it. The paint is also the record of passing: a
 * cell counts as passed when its body holds floorColoredMaterial. LevelGenerator must know its
 * level before Init. The pieces stay in the scene after Core::End and return to LevelPool when the
 * next level is built.
 */
#include "game/maze/envirnoment_controller.h"

#include "engine/tween/tweens.h"
#include "framework/chest_room/chest_room_events.h"
#include "framework/chest_room/chest_room_manager.h"
#include "framework/common_ui/inventory_effects_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/pools/p_scene_object.h"
#include "framework/core/random/random.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/skins/skins_events.h"
#include "framework/skins/skins_manager.h"
#include "game/ball/player_controller.h"
#include "game/game_manager.h"
#include "game/levels/level_generator.h"
#include "game/maze/decorations_generator.h"
#include "game/maze/gem_controller.h"
#include "game/maze/level_pool.h"
#include "game/maze/maze_rules.h"
#include "game/maze/maze_walls.h"
#include "game/maze/moving_object.h"

namespace Daub {
namespace {

constexpr float FLOOR_BODY_HEIGHT = 0;
constexpr float FILLING_FLOOR_Y_OFFSET = 0.01F;
constexpr float ITEM_HEIGHT = 0.3F;
constexpr float GEM_SIZE = 0.5F;

constexpr Vec3 WAVE_MOVEMENT{0, 0.5F, 0};
constexpr float WAVE_DURATION = 0.3F;

constexpr Color BONUS_COLORS[] = {
    {1, 0, 0}, {1, 0.5F, 0}, {1, 0.92156863F, 0.015686275F}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {0.5F, 0, 1},
};
constexpr float COLOR_CHANGE_TIME = 0.5F;
constexpr Ease COLOR_CHANGE_EASE = Ease::IN_OUT_SINE;

constexpr std::string_view MAZE_PACK = "maze";

}  // namespace

void EnvirnomentController::SetMapPositionPassed(Vec2i cell, bool passed) {
    // IsMapPositionPassed compares this very pointer, so a copy of the coloured material would not
    // count as passed.
    floors[cell].body->material = passed ? floorColoredMaterial : floorDefaultMaterial;
    if (passed) CollectItems(cell);
}

void EnvirnomentController::SetMapPositionPassedAnimated(Vec2i cell, Vec2i move, bool beforeWall) {
    SceneObject& filling = *fillingFloor;
    filling.SetActive(true);
    // A fill that is cut short paints its cell at once.
    Tweens::Kill(filling);

    // For a move of (1, 0), the tile starts half a cell to the left with scale (0, 1, 1) and grows
    // to the right. Rows count toward -z, hence the minus sign for y. The small lift keeps the
    // paint above the floor tile.
    const Vec3 center = floors[cell].object->LocalPosition() + Vec3(0, FILLING_FLOOR_Y_OFFSET, 0);
    const Vec3 heading(move.x, 0, -move.y);
    filling.SetLocalPosition(center - heading * 0.5F);
    filling.SetLocalScale(Vec3(1) - glm::abs(heading));

    // In the last cell the ball only travels as far as the centre.
    const float seconds = PlayerController::GetCellTraverseTime() * (beforeWall ? 0.5F : 1);
    Tweens::Scale(filling, 1.0F, seconds).SetEase(Ease::LINEAR);
    // The cell is painted by the kill callback, so a fill that the next cell interrupts still
    // leaves its paint. Until then IsMapPositionPassed is false for this cell. The callback holds
    // its own cell because the one filling tile serves them all in turn.
    Tweens::LocalMove(filling, center, seconds)
        .SetEase(Ease::LINEAR)
        .OnComplete([this] { fillingFloor->SetActive(false); })
        .OnKill([this, cell] { floors[cell].body->material = floorColoredMaterial; });
    // Items are taken as the ball enters, without waiting for the fill.
    CollectItems(cell);
}

float EnvirnomentController::GetMapPositionFloorY(Vec2i cell) const {
    return floors[cell].object->Position().y + FLOOR_BODY_HEIGHT;
}

int EnvirnomentController::GetLevelRewardGems(bool challenge) const {
    return LevelRewardGems(map, challenge);
}

int EnvirnomentController::GetLevelPerfectRewardGems() const {
    return PERFECT_REWARD_GEMS;
}

void EnvirnomentController::Start() {
    instance = this;
    EventManager::AddListener<Events::Core::Init>(this, &EnvirnomentController::BuildCurrentLevel);
    EventManager::AddListener<Events::Core::End>(this, &EnvirnomentController::OnEnd);
    EventManager::AddListener<Events::Progression::Win>(this, &EnvirnomentController::OnWon);
    EventManager::AddListener<Events::Progression::SkipLevel>(this, &EnvirnomentController::OnLevelSkipped);
    EventManager::AddListener<Events::Skins::SkinChanged>(this, [this](const Events::Skins::SkinChanged& data) {
        if (data.type == MAZE_PACK) SetWallsSkin();
    });
}

void EnvirnomentController::OnEnd() {
    colorTweener.reset();
    // The next build paints its start cell before it places a key, and an old key still held here
    // could be collected by that.
    key = nullptr;
}

void EnvirnomentController::OnWon() {
    Object().Child("LevelUnderlay").SetActive(true);
    // All tiles are activated together; the delays from BuildFloors make the wave.
    for (const Vec2i cell : FloorCells(map)) floors[cell].object->Get<MovingObject>().Activate();
}

void EnvirnomentController::OnLevelSkipped() {
    if (GameManager::instance->state != GameManager::State::PLAYING) return;
    // Painting also collects, so a skipped level still yields its remaining gems and key.
    for (const Vec2i cell : FloorCells(map)) SetMapPositionPassed(cell, true);
}

void EnvirnomentController::BuildCurrentLevel() {
    TearDown();
    const LevelData::Level& level = LevelGenerator::instance->GetCurrentLevelData();
    map = level.TransformAndGetMap();
    // Must have the new size before the start cell is painted, because CollectItems looks the cell
    // up here. An empty reference means no gem.
    gems = Grid<Ref<GemController>>(map.Size());

    levelParent = SceneObject::Create("Level" + std::to_string(LevelManager::instance->commonLevelNumber), &Object());
    BuildFloors(SceneObject::Create("Floors", levelParent.Get()));
    BuildWalls(map, SceneObject::Create("Walls", levelParent.Get()));
    SetWallsSkin();
    // The ring of wall blocks adds a cell on each side, so a 10 by 8 maze counts as 12 by 10.
    DecorationsGenerator::instance->CreateDecorations(map.Size() + 2);
    // The tiles hide it until they wave, and a sheet under the whole maze costs much of a frame even where it is
    // hidden.
    SceneObject& underlay = Object().Child("LevelUnderlay");
    underlay.SetLocalScale(Vec3(map.Size() + 1, 1));
    underlay.SetActive(false);

    const Vec2i start = level.TransformAndGetStartPosition();
    SetMapPositionPassed(start, true);
    // A challenge holds no items, not even while a bonus level is due behind it.
    if (ChallengesManager::instance->IsAnyChallengeActive()) return;
    if (LevelManager::instance->bonusActivated) {
        // All painted tiles share this material, so they change colour together.
        colorTweener.emplace(std::vector(std::begin(BONUS_COLORS), std::end(BONUS_COLORS)), floorColoredMaterial,
                             COLOR_CHANGE_TIME, COLOR_CHANGE_EASE, true);
        PlaceGems(start);
    } else if (ChestRoomManager::instance->IsKeyAvailable()) {
        PlaceKey(start);
    }
}

void EnvirnomentController::TearDown() {
    if (!levelParent) return;
    // Killing the fill paints its cell, so this has to happen while the floors grid still belongs
    // to the old level.
    Tweens::Kill(*fillingFloor);
    for (const char* name : {"Walls", "Floors", "Gems"}) {
        // Only bonus levels have a "Gems" holder.
        if (SceneObject* holder = levelParent->Find(name))
            PSceneObject::RecycleAllChildren(*holder, *LevelPool::instance);
    }
    // Pooled pieces must have left by now, or they would be destroyed too. The key is not pooled
    // and goes with its parent.
    levelParent->DestroyNow();
}

EnvirnomentController::FloorTile EnvirnomentController::TakeFloorTile(SceneObject& parent) const {
    SceneObject& tile = LevelPool::instance->GetFloor(parent);
    return {tile, tile.Child<MeshRenderer>("Body")};
}

void EnvirnomentController::BuildFloors(SceneObject& parent) {
    // Wall cells keep an empty FloorTile, which is why the public methods accept floor cells only.
    floors = Grid<FloorTile>(map.Size());
    int tileIndex = 0;
    for (const Vec2i cell : FloorCells(map)) {
        floors[cell] = TakeFloorTile(parent);
        SceneObject& tile = *floors[cell].object;
        // A pooled tile may have been the last level's filling tile, with a scale of zero.
        tile.SetLocalScale(1);
        tile.SetPosition(CellToWorld(map.Size(), cell, 0));
        SetMapPositionPassed(cell, false);

        auto& wave = tile.Get<MovingObject>();
        wave.movement = WAVE_MOVEMENT;
        wave.duration = WAVE_DURATION;
        // The index counts floor tiles only, so walls leave no gaps in it.
        wave.delay = WaveDelay(tileIndex++, map.Size().y);
    }

    // One tile more than the maze has floor cells. It lies under "Floors" too, so TearDown
    // recycles it with the others, and its zero width and depth hide it until the first fill.
    const FloorTile filling = TakeFloorTile(parent);
    filling.body->material = floorColoredMaterial;
    fillingFloor = filling.object;
    fillingFloor->SetLocalScale({0, 1, 0});
}

void EnvirnomentController::PlaceKey(Vec2i start) {
    std::vector<Vec2i> cells = FloorCells(map);
    // The start is painted already, so a key there would not be picked up on entering. The maze
    // therefore needs a second floor cell.
    std::erase(cells, start);
    keyPlace = cells.at(Random().Next(static_cast<int>(cells.size())));
    key = keyTemplate->Instantiate(levelParent.Get());
    key->SetPosition(CellToWorld(map.Size(), keyPlace, ITEM_HEIGHT));
}

void EnvirnomentController::PlaceGems(Vec2i start) {
    SceneObject& parent = SceneObject::Create("Gems", levelParent.Get());
    for (const Vec2i cell : GemPath(map, start)) {
        SceneObject& gem = LevelPool::instance->GetGem(parent);
        gem.SetPosition(CellToWorld(map.Size(), cell, ITEM_HEIGHT));
        gem.SetLocalScale(GEM_SIZE);
        gems[cell] = gem.Get<GemController>();
    }
}

void EnvirnomentController::SetWallsSkin() {
    const UnlockableSkin* worn = SkinsManager::instance->GetCurrentSkin(MAZE_PACK);
    if (!worn) return;
    const SceneObject& skin = worn->GetTemplate();
    // The skin's material is copied into the shared object rather than replacing the pointer, so
    // walls that are already built change as well. The copy overwrites the colour, which has to be
    // saved first and put back.
    const Color worldColor = wallMaterial->color;
    *wallMaterial = *skin.FindInChildren<MeshRenderer>(Search::ALL)->material;
    wallMaterial->color = worldColor;
}

void EnvirnomentController::CollectItems(Vec2i cell) {
    if (gems[cell]) gems[cell]->Collect();
    // The active check lets the key count once, even when the ball crosses its cell again.
    if (key && cell == keyPlace && key->IsActive()) {
        VibrationManager::Medium();
        key->SetActive(false);
        EventManager::Call<Events::ChestRoom::AddKey>();
        InventoryEffectsManager::instance->AddKey(key->Position());
    }
}

}  // namespace Daub
