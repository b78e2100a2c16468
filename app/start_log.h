// Logs the two moments of a start that a player waits for. The benchmark times them from outside the process.
#pragma once

#include <string_view>

namespace Daub {

// Whether a level is in view, and a touch would start it.
bool IsWaitingForFirstTouch();

class StartLog {
public:
    static constexpr std::string_view FIRST_PICTURE = "The first picture is up";
    static constexpr std::string_view FIRST_LEVEL = "The first level is ready to play";

    void OnFrameShown();

private:
    bool hadPicture = false;
    bool hadLevel = false;
};

}  // namespace Daub
