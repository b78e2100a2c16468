// Numbers the play sessions in "session.bin". A session is a run of the app, or a return to it after a long pause.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/wall_clock.h"

namespace Daub {

class SessionManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "session.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    // In seconds.
    static constexpr int NEW_SESSION_PAUSE_THRESHOLD = 90;
    static inline Ref<SessionManager> instance;

    // 1 in the first session ever. For others to read only.
    int sessionNum = 0;

    int GetSession() const { return sessionNum; }

private:
    void Start() override;
    void OnPause(bool pausing) override;
    void Init() { Load(); }
    void Load();
    void Save() const;

    void OnInit();
    void OnStart() const;
    void OnSessionStart() const;
    void NewSessionStarted();

    bool paused = false;
    // Universal time: the frame clocks stand still during a pause, and local time jumps twice a year.
    Ticks pauseTime = 0;
    bool firstSessionSent = false;
};

}  // namespace Daub
