// The path of levels that covers the screen at the start of some common levels. It is dragged up and down, and a
// press on the current level closes it. Its root and its camera's parent stand at the world's origin.
#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "framework/road_map/road_map_scroll.h"

namespace Daub {

class Camera;
class CanvasGroup;
class RoadMapChunk;

class RoadMap final : public Component {
public:
    static inline Ref<RoadMap> instance;

    static bool IsDueLevel(int levelNumber);
    // The same answer before and after the map has heard of the level start.
    bool ShouldBeVisible() const;
    bool IsVisible() const;
    // Where on the screen, in pixels, the current level's button is while the map is visible.
    Vec2 CurrentLevelScreenPoint() const;

    void OnLostMarkerPressed();

private:
    // Points the way back to the current level.
    struct LostMarker {
        Ref<CanvasGroup> group;
        bool showing = false;

        void Reset();
        void SetShowing(bool value);
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnInit();
    void Show();
    void Hide();
    void Close();
    void OnPaletteChanged();

    void FocusOnLevel(int levelNumber);
    // Moves the camera to where the scroll is, and keeps the segments around it.
    void UpdateChunks();
    void RecycleChunksOutside(int first, int last);
    void AddChunk(int index);
    RoadMapChunk* FindChunk(int index) const;
    void MarkCurrentLevel(int levelNumber);
    // `marker` is the screen rectangle that the marker sweeps as it hovers over the button. Answers how far aside, in
    // world units, it stands.
    float PlayerMarkerShift(const SceneObject& button, const Rect& marker) const;
    void UpdateLostMarkers();

    bool IsCurrentLevelPressed() const;

    std::vector<Ref<RoadMapChunk>> chunks;
    Ref<SceneObject> chunksParent;
    Ref<Camera> cam;
    Ref<SceneObject> playerMarker;
    Ref<SceneObject> lowerEdge;
    Ref<SceneObject> upperEdge;
    LostMarker topLostMarker;
    LostMarker bottomLostMarker;
    RoadMapScroll scroll;
    // World x and z.
    Vec2 inputTargetPosition{0};
    float inputTargetRadius = 0;
    int lastShowLevel = -1;
    bool worldOccluded = false;
    // The map first updates before the first level has started, when there is no home screen to close it to.
    bool gameStarted = false;
};

}  // namespace Daub
