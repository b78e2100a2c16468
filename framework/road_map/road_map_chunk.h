// One pooled segment of the road map: ten level buttons on the ground of their world, with its scenery beside the path.
#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "framework/core/pools/reusable_object.h"
#include "framework/road_map/road_map_manager.h"

namespace Daub {

class RoadMapLevelButton;

class RoadMapChunk final : public ReusableObject {
public:
    static constexpr int LEVEL_COUNT = 10;
    static constexpr float DEPTH = 1;

    // Segment 0 holds the levels 1 to 10. `levelNumber` is the player's current level.
    void Init(int chunkIndex, int levelNumber);
    int GetIndex() const { return index; }
    // Null for a level of another segment.
    SceneObject* GetButton(int levelNumber) const;
    const std::vector<Ref<RoadMapLevelButton>>& GetButtons() const { return buttons; }

    void OnPaletteChanged();
    void RecycleDecorations();
    void OnRecycle() override;

private:
    RoadMapManager::World& GetWorld(int chunksAhead = 0) const;
    void InitGround() const;
    void InitDecorations();
    void PlaceDecoration(const SceneObject& original, float halfWidth);
    // The point is in the segment's own space.
    bool Overlaps(Vec3 point, float radius) const;
    Routine RebuildDecorations();

    int index = 0;
    std::string worldName;
    std::vector<Ref<RoadMapLevelButton>> buttons;
    std::vector<Ref<SceneObject>> decorations;
    // The guides, which mark the course of the path, and the points halfway between them.
    std::vector<Vec3> pathPoints;
};

}  // namespace Daub
