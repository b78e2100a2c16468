// Knows the scenes by name and replaces one with another, at once or over several frames.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Daub {

class SceneLoader {
public:
    using Layout = std::function<std::vector<Node>()>;
    // Where the progress of a load stays while its activation is held back.
    static constexpr float READY_PROGRESS = 0.9F;

    static SceneLoader& Current();

    void Register(const std::string& name, Layout layout) { layouts[name] = std::move(layout); }
    const std::string& ActiveScene() const { return activeScene; }

    void LoadNow(const std::string& name);
    // Builds the scene at the start of the next frame, and activates it in the frame after AllowActivation.
    void BeginLoad(const std::string& name);
    void AllowActivation() { activationAllowed = true; }
    float Progress() const;
    bool IsDone() const { return phase == Phase::DONE; }

    // For the Engine.
    void Update();

private:
    enum class Phase { REQUESTED, BUILT, DONE };

    void Build();
    void Activate();

    std::map<std::string, Layout> layouts;
    std::string activeScene;
    std::string loadingScene;
    std::vector<std::unique_ptr<SceneObject>> built;
    Phase phase = Phase::DONE;
    bool activationAllowed = false;
};

}  // namespace Daub
