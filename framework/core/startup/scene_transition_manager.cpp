/*
 * Runs transitions as coroutines, of which BeginTransition keeps one in progress at a time. A
 * transition fades the overlay in, does its work behind it and fades it out; the enabled state of
 * the overlay's canvas doubles as the sign that one is running. The first transition also runs the
 * loading queue and loads the game scene, then shares StartLevel with the soft restart.
 * UpdateSceneData listens to Init, to time the level and release unused memory now and then.
 */
#include "framework/core/startup/scene_transition_manager.h"

#include "engine/core/memory.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/startup/app.h"
#include "framework/core/startup/resource_manager.h"

namespace Daub {
namespace {

// Alpha per second.
constexpr float OVERLAY_ALPHA_CHANGE_SPEED = 4;
// 1 / 4 = 0.25 seconds, for a fade between 0 and 1.
constexpr float FULL_FADE_DURATION = 1 / OVERLAY_ALPHA_CHANGE_SPEED;
constexpr double LOADING_SCREEN_START_DELAY = 0.4;
constexpr double LOADING_SCREEN_MIN_MAIN_DURATION = 0.1;
constexpr double LOADING_SCREEN_END_DELAY = 0.05;
constexpr int GAME_SCENE_GARBAGE_COLLECT_LOAD_INTERVAL = 2;
constexpr double GAME_SCENE_GARBAGE_COLLECTION_INTERVAL = 60;

}  // namespace

std::string SceneTransitionManager::GetSceneName(Scene scene) {
    switch (scene) {
        case Scene::NONE: return "None";
        case Scene::STARTUP: return "StartupScene";
        case Scene::GAME: return "GameScene";
    }
    return "undefined";
}

SceneTransitionManager::Scene SceneTransitionManager::GetSceneByName(const std::string& name) {
    if (name == GetSceneName(Scene::STARTUP)) return Scene::STARTUP;
    return name == GetSceneName(Scene::GAME) ? Scene::GAME : Scene::NONE;
}

Color SceneTransitionManager::GetOverlayStartColor() {
    return Ref(Camera::Main())->backgroundColor.WithAlpha(1);
}

// The overlay fades through its canvas group, so its colour has to be opaque itself.
Color SceneTransitionManager::GetOverlayMainColor() {
    return App::GetTransitionColor().WithAlpha(1);
}

// The first start never collects. After 1 earlier start it depends on whether 60 seconds have
// passed; after 2 or 4 it is due regardless, as 2 % 2 and 4 % 2 are 0.
bool SceneTransitionManager::IsCollectionDue(int earlierStarts, double secondsSinceLast) {
    return earlierStarts > 0 && (earlierStarts % GAME_SCENE_GARBAGE_COLLECT_LOAD_INTERVAL == 0 ||
                                 secondsSinceLast >= GAME_SCENE_GARBAGE_COLLECTION_INTERVAL);
}

void SceneTransitionManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void SceneTransitionManager::Start() {
    UpdateSceneData();

    SceneObject& overlayObject = Ref(World::Current().FindActive("Other"))->Child("SceneTransitionOverlay");
    overlay = overlayObject.Get<CanvasGroup>();
    overlayCanvas = overlayObject.Get<Canvas>();
    overlayObject.SetParent(nullptr);
    overlayObject.SetActive(true);

    EventManager::AddListener<Events::Core::Init>(this, &SceneTransitionManager::UpdateSceneData);
}

void SceneTransitionManager::UpdateSceneData() {
    sceneStartTime = Time::UnscaledNow();
    if (GetSceneByName(SceneLoader::Current().ActiveScene()) == Scene::STARTUP) return;
    // The count is raised after its old value is passed, so the first level start passes 0.
    if (IsCollectionDue(gameSceneLoadCount++, sceneStartTime - lastGarbageCollectionTime)) {
        ReleaseUnusedMemory();
        lastGarbageCollectionTime = sceneStartTime;
    }
}

// Before Start has found the overlay canvas, this also reports a transition.
bool SceneTransitionManager::IsTransitioning() const {
    return awaitingFirstLevel || !overlayCanvas || overlayCanvas->IsEnabled();
}

float SceneTransitionManager::GetTimeSinceSceneStart() const {
    return static_cast<float>(Time::UnscaledNow() - sceneStartTime);
}

void SceneTransitionManager::SetOverlayColor(Color color) {
    overlay->Object().Get<Image>().color = color;
}

void SceneTransitionManager::FadeOverlay(float targetAlpha, Action onEnd) {
    overlayCanvas->SetEnabled(true);
    Tweens::Kill(*overlay);
    // The speed is fixed, so a fade taken over halfway is shorter: from 0.5 to 1 takes 0.5 / 4 =
    // 0.125 seconds.
    const float duration = std::abs(overlay->alpha - targetAlpha) / OVERLAY_ALPHA_CHANGE_SPEED;
    fade = Tweens::Fade(*overlay, targetAlpha, duration).SetEase(Ease::LINEAR).Unscaled();
    fade.OnComplete([canvas = overlayCanvas, targetAlpha, onEnd = std::move(onEnd)] {
        if (targetAlpha == 0) canvas->SetEnabled(false);
        if (onEnd) onEnd();
    });
}

void SceneTransitionManager::TransitionFromStartupSceneToGameScene() {
    BeginTransition(FirstTransition());
}

void SceneTransitionManager::RestartGameScene() {
    BeginTransition(SoftRestart());
}

void SceneTransitionManager::CustomTransition(Action action) {
    BeginTransition(RunCovered(std::move(action)));
}

// Relies on the routine not having begun yet: FirstTransition sets awaitingFirstLevel in its own
// body, and would otherwise be turned away here. The old routines are stopped before the new one
// starts, or it would be stopped with them.
void SceneTransitionManager::BeginTransition(Routine transition) {
    if (awaitingFirstLevel) return;
    StopAllRoutines();
    StartRoutine(std::move(transition));
}

Routine SceneTransitionManager::FirstTransition() {
    awaitingFirstLevel = true;
    sceneLoadProgress = 0;
    SetOverlayColor(GetOverlayStartColor());
    FadeOverlay(0);
    co_await WaitRealtime(LOADING_SCREEN_START_DELAY);

    const double earliestEnd = Time::UnscaledNow() + LOADING_SCREEN_MIN_MAIN_DURATION;
    ResourceManager::ProcessLoadingQueue();
    while (!ResourceManager::IsLoadingDone() || Time::UnscaledNow() < earliestEnd) co_await NextFrame();

    co_await LoadGameScene();
    // Counts the 60 seconds to the next collection from here rather than from time 0.
    lastGarbageCollectionTime = Time::UnscaledNow();
    co_await StartLevel();
}

Routine SceneTransitionManager::LoadGameScene() {
    SceneLoader& loader = SceneLoader::Current();
    loader.BeginLoad(GetSceneName(Scene::GAME));
    while (loader.Progress() < SceneLoader::READY_PROGRESS) {
        // Scaled so that the loading bar gets the scene's full share at READY_PROGRESS, where the
        // loop ends.
        sceneLoadProgress = loader.Progress() / SceneLoader::READY_PROGRESS;
        co_await NextFrame();
    }
    sceneLoadProgress = 1;
    co_await WaitRealtime(LOADING_SCREEN_END_DELAY);

    SetOverlayColor(GetOverlayMainColor());
    FadeOverlay(1);
    co_await WaitRealtime(FULL_FADE_DURATION);

    // The scene is held back until here, when the overlay has had time to cover the screen.
    loader.AllowActivation();
    while (!loader.IsDone()) co_await NextFrame();
}

Routine SceneTransitionManager::SoftRestart() {
    // The loop below awaits the tween and not a fixed time, since the fade is short when the
    // overlay is already partly up.
    FadeOverlay(1);
    while (fade.IsActive()) co_await NextFrame();
    co_await NextFrame();

    EventManager::Call<Events::Core::End>();
    co_await StartLevel();
}

Routine SceneTransitionManager::StartLevel() {
    EventManager::Call<Events::Core::PreInit>();
    co_await EndOfFrame();
    // Cleared before Init, so that its listeners can already begin another transition.
    // IsTransitioning stays true, because the overlay's canvas is enabled until the last fade
    // ends.
    awaitingFirstLevel = false;
    EventManager::Call<Events::Core::Init>();
    co_await (extraSceneLoadDelay > 0 ? WaitRealtime(extraSceneLoadDelay) : NextFrame());
    FadeOverlay(0);
}

// `action` is taken by value, so that the routine still owns it after the first wait.
Routine SceneTransitionManager::RunCovered(Action action) {
    FadeOverlay(1);
    co_await WaitRealtime(FULL_FADE_DURATION);
    action();
    co_await NextFrame();
    FadeOverlay(0);
}

}  // namespace Daub
