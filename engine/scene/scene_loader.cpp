/*
 * A load passes through three phases. BeginLoad only records the name, a later Update builds the
 * objects unattached to the tree, and a further Update hands them to the World once activation is
 * allowed. LoadNow takes the same steps in one call.
 */
#include "engine/scene/scene_loader.h"

#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/scene/world.h"

namespace Daub {

SceneLoader& SceneLoader::Current() {
    return RunState<SceneLoader>();
}

void SceneLoader::LoadNow(const std::string& name) {
    BeginLoad(name);
    Build();
    Activate();
}

void SceneLoader::BeginLoad(const std::string& name) {
    if (!layouts.contains(name)) throw std::runtime_error("There is no scene \"" + name + "\"");
    loadingScene = name;
    built.clear();
    phase = Phase::REQUESTED;
    activationAllowed = false;
}

float SceneLoader::Progress() const {
    if (phase == Phase::REQUESTED) return 0;
    return phase == Phase::BUILT ? READY_PROGRESS : 1;
}

void SceneLoader::Update() {
    if (phase == Phase::REQUESTED) {
        Build();
    } else if (phase == Phase::BUILT && activationAllowed) {
        Activate();
    }
}

void SceneLoader::Build() {
    for (const Node& node : layouts.at(loadingScene)()) built.push_back(node.Build());
    phase = Phase::BUILT;
}

void SceneLoader::Activate() {
    activeScene = loadingScene;
    phase = Phase::DONE;
    // The phase is set and `built` emptied first, so a load begun by a callback during the
    // replacement is not overwritten.
    World::Current().ReplaceScene(std::exchange(built, {}));
}

}  // namespace Daub
