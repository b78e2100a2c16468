/*
 * Counts sessions and announces each through an event, to which it also listens itself for its
 * analytics. The first starts at the init event, later ones on the return from a long enough
 * pause. The number is loaded from the loading queue and again when a cloud save arrives, and is
 * saved at each new session.
 */
#include "framework/services/sessions/session_manager.h"

#include <fmt/core.h>

#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/progression/saturate.h"
#include "framework/services/analytics/analytics.h"

namespace Daub {
namespace {
namespace SessionAnalytics {

constexpr int FIRST_UNREPORTED_SESSION = 100;

void Send(std::string_view what, int number) {
    // Two digits keep the numbers in order as text: 7 becomes "07".
    Analytics::SendCustomEvent("Session", what, fmt::format("{:02}", number), 1);
}

void OnSessionTime(int hour) {
    Send("Hour", hour);
}

void OnSessionStart(int sessionNum) {
    if (sessionNum < FIRST_UNREPORTED_SESSION) Send("Start", sessionNum);
}

void OnSessionLevel(int sessionNum) {
    if (sessionNum < FIRST_UNREPORTED_SESSION) Send("Level", sessionNum);
}

}  // namespace SessionAnalytics
}  // namespace

void SessionManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &SessionManager::Init);
    EventManager::AddListener<Events::Core::Init>(this, &SessionManager::OnInit);
    EventManager::AddListener<Events::Progression::Start>(this, &SessionManager::OnStart);
    EventManager::AddListener<Events::Core::SessionStart>(this, &SessionManager::OnSessionStart);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &SessionManager::Load);
    Singleton::SetInstance(this, instance);
}

void SessionManager::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) {
        // Zero, because the start of the session raises it to 1.
        sessionNum = 0;
        Save();
        return;
    }
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    sessionNum = Saturate(save.ReadInt());
}

void SessionManager::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteInt(sessionNum);
    save.Save(SAVE_FILE_NAME);
}

void SessionManager::OnInit() {
    // Only the first init event counts a session. The flag set here also lets OnPause begin its
    // work.
    if (!std::exchange(firstSessionSent, true)) NewSessionStarted();
}

// A pause of 89 seconds continues the session, one of 90 starts a new one. Clearing the flag on
// return makes a resume without a pause before it do nothing.
void SessionManager::OnPause(bool pausing) {
    if (!firstSessionSent) return;
    if (pausing) {
        paused = true;
        pauseTime = WallClock::UtcNow();
    } else if (std::exchange(paused, false) &&
               WallClock::UtcNow() - pauseTime >= NEW_SESSION_PAUSE_THRESHOLD * TICKS_PER_SECOND) {
        NewSessionStarted();
    }
}

void SessionManager::NewSessionStarted() {
    // Raised and saved before the event, so that its listeners read the new number.
    sessionNum = SaturatingAdd(sessionNum, 1);
    Save();
    EventManager::Call<Events::Core::SessionStart>();
}

void SessionManager::OnSessionStart() const {
    // The local hour, from 0 to 23: 20:45 gives 20.
    SessionAnalytics::OnSessionTime(static_cast<int>(WallClock::LocalNow() % TICKS_PER_DAY / TICKS_PER_HOUR));
    SessionAnalytics::OnSessionStart(sessionNum);
}

void SessionManager::OnStart() const {
    SessionAnalytics::OnSessionLevel(sessionNum);
}

}  // namespace Daub
