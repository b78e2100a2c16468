// The whole game, for the tests of the screens around a level.
#pragma once

#include <fmt/core.h>

#include "tests/support/game_test.h"
#include "tools/driver/object_view.h"

namespace Daub {

class HudTest : public GameTest {
protected:
    // The first rewarded ads are ready some seconds into the run.
    void WaitForAds() { Play("enter\nwait 7"); }
    void GoToLevel(int number) { Play(fmt::format("enter\nconsole level {}\nenter", number)); }
};

}  // namespace Daub
