// Shares the game and opens its Instagram profile. One such action runs at a time, and requests made meanwhile are
// ignored.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Daub {

class SocialManager final : public Component {
public:
    static inline Ref<SocialManager> instance;

    // With the game's icon.
    void ShareSimple();
    void ShareScreenshot();
    // In the app if that takes over, else on the web. The callback runs afterwards. Without a profile nothing happens.
    void OpenInstagram(std::function<void()> callback = nullptr);
    // Both the profile's name and the web site's host are set. Nothing offers the profile otherwise.
    static bool HasInstagramProfile();

    static std::string GetShareTitle();
    static std::string GetShareSubject();
    static std::string GetShareText();

private:
    void Awake() override;
    void OnPause(bool paused) override { gameLostFocus = gameLostFocus || paused; }

    bool IsInProgress() const { return action.IsRunning(); }
    static Routine ShareIcon();
    static Routine CaptureAndShare();
    static void Share(std::string picturePath);
    Routine VisitProfile(std::function<void()> callback);

    RoutineHandle action;
    bool gameLostFocus = false;
};

}  // namespace Daub
