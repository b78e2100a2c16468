// The maze builder. At every level start it lays out the level's walls, floor, gems and key; during play it paints the
// floor where the ball passes and collects what lies there, and after a win it lets the floor wave.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/colors/color_tweener.h"
#include "game/levels/maze_map.h"

namespace Daub {

class GemController;

class EnvirnomentController final : public Component {
public:
    static inline Ref<EnvirnomentController> instance;

    // Every block is drawn with this one, so all of them follow the world's colour and the maze skin at once.
    std::shared_ptr<Material> wallMaterial;
    std::shared_ptr<Material> floorDefaultMaterial;
    std::shared_ptr<Material> floorColoredMaterial;
    Ref<SceneObject> keyTemplate;

    EnvirnomentController() = default;
    EnvirnomentController(const EnvirnomentController&) = delete;

    // All of these take a floor cell of the current maze.
    void SetMapPositionPassed(Vec2i cell, bool passed);
    // The paint grows from the edge at which the ball comes in. `move` is one cell in the ball's direction.
    void SetMapPositionPassedAnimated(Vec2i cell, Vec2i move, bool beforeWall);
    bool IsMapPositionPassed(Vec2i cell) const { return floors[cell].body->material == floorColoredMaterial; }
    float GetMapPositionFloorY(Vec2i cell) const;

    // Empty before the first level.
    const MazeMap& GetMap() const { return map; }
    int GetLevelRewardGems(bool challenge) const;
    int GetLevelPerfectRewardGems() const;

private:
    struct FloorTile {
        Ref<SceneObject> object;
        Ref<MeshRenderer> body;
    };

    void Start() override;
    void OnEnd();
    void OnWon();
    void OnLevelSkipped();

    void BuildCurrentLevel();
    void TearDown();
    FloorTile TakeFloorTile(SceneObject& parent) const;
    void BuildFloors(SceneObject& parent);
    void PlaceKey(Vec2i start);
    void PlaceGems(Vec2i start);
    void SetWallsSkin();
    void CollectItems(Vec2i cell);

    Ref<SceneObject> levelParent;
    MazeMap map;
    Grid<FloorTile> floors;
    Grid<Ref<GemController>> gems;
    // The one tile that shows the paint growing, on whichever cell the ball entered last.
    Ref<SceneObject> fillingFloor;
    Ref<SceneObject> key;
    Vec2i keyPlace{0};
    std::optional<GameUtils::ColorTweener> colorTweener;
};

}  // namespace Daub
