/*
 * Keeps the state of the level in step with the progression events and answers others who ask
 * whether it is being played. Init resets what the last level left behind and notes the values
 * that OnWin later compares with.
 */
#include "game/game_manager.h"

#include "engine/time/time.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/input/input.h"
#include "framework/progression/gem_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/progression/progression_events.h"
#include "framework/services/analytics/analytics.h"
#include "game/ui/ui_manager.h"
#include "platform/app_task.h"
#include "platform/services.h"

namespace Daub {

void GameManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void GameManager::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &GameManager::OnInit);
    EventManager::AddListener<Events::Progression::Start>(this, &GameManager::OnPlay);
    EventManager::AddListener<Events::Progression::Win>(this, &GameManager::OnWin);
    EventManager::AddListener<Events::Progression::Fail>(this, &GameManager::OnFailed);
    // A revived level goes straight back to PLAYING without OnInit, so the gem count and bonus
    // flag noted at its start still hold.
    EventManager::AddListener<Events::Progression::Revive>(this, &GameManager::OnPlay);
    AudioManager::Sfx().AddConfig(sfxConfig);
    MessageManager::Listen("IsPlaying", [self = Ref<GameManager>(this)] { return self->state == State::PLAYING; });
}

void GameManager::Update() {
    // The UI is asked first, and only when the key goes down; the app moves to the back only if
    // the UI has no use for the press.
    if (Input::GetKeyDown(KeyboardKey::ESCAPE) && !UiManager::instance->HandleBackButtonPress()) {
        Service<AppTask>().MoveToBack();
    }
}

void GameManager::OnInit() {
    state = State::READY_TO_PLAY;
    StopAllRoutines();
    Time::SetScale(1);
    // Noted now so that OnWin judges the level that was played, even if the level manager has
    // moved on by then.
    wasBonus = LevelManager::instance->bonusActivated;
    levelStartGemCount = GemManager::instance->gemCount;
}

void GameManager::OnWin() {
    state = State::WON;
    AudioManager::Sfx().Play("win");
    AudioManager::Sfx().Play("confetti-burst");
    VibrationManager::Win();
    // With 120 gems at the start and 150 now, 30 are reported. Common levels and a gain of zero or
    // less report nothing.
    const int gained = GemManager::instance->gemCount - levelStartGemCount;
    if (wasBonus && gained > 0) Analytics::OnEarnGems(gained, Analytics::GemSource::BONUS);
}

void GameManager::OnFailed() {
    state = State::FAILED;
    VibrationManager::Fail();
}

}  // namespace Daub
