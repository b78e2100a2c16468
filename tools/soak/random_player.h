// Does what anybody could do with a finger and a keyboard, without sense and without waiting for anything.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "tools/driver/driver.h"
#include "tools/soak/dice.h"

namespace Daub {

class RandomPlayer {
public:
    // Without the developer's keys and console commands, the only key is Escape.
    RandomPlayer(Driver& game, Dice& chance, bool withDeveloperKeys)
        : driver(game), dice(chance), developerKeys(withDeveloperKeys) {}

    // Returns what it did.
    std::string Act();

private:
    std::string TapControl();
    std::string TapTwoControlsAtOnce();
    std::string TapAnywhere();
    std::string Drag();
    std::string Swipe();
    std::string PlayWell();
    std::string PressKey();
    std::string Type();
    std::string Wait();
    std::string Pause();
    std::string PauseWithFingerDown();
    std::string Draw();

    const SceneObject& PickNovel(const std::vector<const SceneObject*>& controls);
    Vec2 AnyPoint();

    Driver& driver;
    Dice& dice;
    bool developerKeys;
    size_t mood = 0;
    std::map<std::string, int> tapCounts;
};

}  // namespace Daub
