/*
 * Swaps in a rim and a shadow built for the current level on each Init event; until the first one,
 * the playfield leaves both without a mesh.
 */
#include "game/scenes/maze/slab_outline.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "game/levels/level_generator.h"
#include "game/scenes/maze/maze_meshes.h"

namespace Daub {

void SlabOutline::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &SlabOutline::OnInit);
}

void SlabOutline::OnInit() {
    // One cell of border on each side: a level of 8 by 10 gets a slab of 10 by 12.
    const Vec2 sizeWithBorder = LevelGenerator::instance->GetCurrentLevelSize() + 2;
    Object().Child<MeshRenderer>("Rim").mesh = MazeMeshes::SlabRim(sizeWithBorder);
    Object().Child<MeshRenderer>("Shadow").mesh = MazeMeshes::SlabShadow(sizeWithBorder);
}

}  // namespace Daub
