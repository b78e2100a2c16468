/*
 * Takes pooled scenery from RoadMapManager for each scattered place and remembers it, so that the
 * end of the level can hand back exactly those objects. CreateDecorations only adds to the list;
 * OnGameSceneEnd empties it.
 */
#include "game/maze/decorations_generator.h"

#include "framework/core/events/event_manager.h"
#include "framework/road_map/road_map_manager.h"
#include "game/maze/decoration_layout.h"

namespace Daub {

void DecorationsGenerator::CreateDecorations(Vec2i mapSize) {
    if (!RoadMapManager::instance->DoesCurrentWorldHaveDecoration()) return;
    for (const DecorationPlace& place : ScatterDecorations(mapSize)) {
        SceneObject& decoration = RoadMapManager::instance->GetCurrentWorldDecorationInstance();
        decoration.SetParent(&Object(), Keep::WORLD);
        // The place is in world coordinates, unlike the heading and scale, which are set relative
        // to the parent.
        decoration.SetPosition(place.position);
        decoration.SetLocalEulerAngles({0, place.heading, 0});
        decoration.SetLocalScale(place.scale);
        decorations.emplace_back(decoration);
    }
}

void DecorationsGenerator::Start() {
    instance = this;
    EventManager::AddListener<Events::Core::End>(this, &DecorationsGenerator::OnGameSceneEnd);
}

void DecorationsGenerator::OnGameSceneEnd() {
    for (const Ref<SceneObject>& decoration : decorations) RoadMapManager::instance->Recycle(*decoration);
    // Without this, the next end would recycle the same objects again.
    decorations.clear();
}

}  // namespace Daub
