// Moves the game from one level to the next behind a full-screen overlay. The game scene is loaded once, by the first
// transition; every later level is a soft restart, which raises End, PreInit and Init and loads nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Daub {

class Canvas;
class CanvasGroup;

class SceneTransitionManager final : public Component {
public:
    using Action = std::function<void()>;
    enum class Scene { NONE, STARTUP, GAME };

    static inline Ref<SceneTransitionManager> instance;

    static std::string GetSceneName(Scene scene);
    static Scene GetSceneByName(const std::string& name);
    static Color GetOverlayStartColor();
    static Color GetOverlayMainColor();
    // Whether a level start that follows `earlierStarts` others releases unused memory.
    static bool IsCollectionDue(int earlierStarts, double secondsSinceLast);

    // Each of the three stops the transition in progress, except that nothing stops the first before it has started
    // a level: there is none to restart yet, and the game would stay on its loading screen.
    void TransitionFromStartupSceneToGameScene();
    void RestartGameScene();
    void CustomTransition(Action action);

    // From the start of a transition until the overlay has gone.
    bool IsTransitioning() const;
    float GetSceneLoadProgress() const { return sceneLoadProgress; }
    float GetTimeSinceSceneStart() const;
    // Keeps the overlay up for this many real seconds after Init.
    void SetExtraSceneLoadDelay(float delay) { extraSceneLoadDelay = delay; }

    void SetOverlayColor(Color color);
    void FadeOverlay(float targetAlpha, Action onEnd = nullptr);

private:
    void Awake() override;
    void Start() override;

    void UpdateSceneData();
    void BeginTransition(Routine transition);
    Routine FirstTransition();
    Routine LoadGameScene();
    Routine SoftRestart();
    Routine StartLevel();
    Routine RunCovered(Action action);

    Ref<CanvasGroup> overlay;
    Ref<Canvas> overlayCanvas;
    Tween fade;
    float extraSceneLoadDelay = 0;
    float sceneLoadProgress = 0;
    double sceneStartTime = 0;
    double lastGarbageCollectionTime = 0;
    int gameSceneLoadCount = 0;
    bool awaitingFirstLevel = false;
};

}  // namespace Daub
