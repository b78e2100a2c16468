// The whole game, for the tests of the daily missions and the daily reward.
#pragma once

#include <gmock/gmock.h>

#include "engine/files/bytes.h"
#include "framework/daily/daily.h"
#include "tests/support/hud_test.h"

namespace Daub {

class DailyTest : public HudTest {
protected:
    static constexpr int SPECIAL = DailyMissionsManager::ROW_COUNT;

    DailyMissionsManager& Manager() {
        Game().Until([] { return Daily::instance && Daily::instance->dailyMissions->MissionsSeries() != 0; }, "loaded");
        return *Daily::instance->dailyMissions;
    }
    IDailyMission& Mission(int index) { return Manager().GetMissionByIndex(index); }
    // Moves on to a series that has such a mission, and answers its row.
    int DrawUntil(std::string_view description) {
        for (;; Manager().ResetMissions(false)) {
            for (int row = 0; row < SPECIAL; ++row) {
                if (Mission(row).GetDescription() == description) return row;
            }
        }
    }
    // "Open chests 2/6", and "claimed" after it.
    std::vector<std::string> Series() {
        std::vector<std::string> lines;
        for (int row = 0; row <= SPECIAL; ++row) {
            const IDailyMission& mission = Mission(row);
            lines.push_back(fmt::format("{} {}/{}{}", mission.GetDescription(), mission.Progress(), mission.Target(),
                                        mission.rewardCollected ? " claimed" : ""));
        }
        return lines;
    }

    // To the home screen of a level on which every feature is open, with ads at hand.
    void GoHome() {
        GoToLevel(11);
        Play("wait 7");
    }
    void OpenMissions() { Play("tap ButtonsBar/Missions\nwait 1"); }
    void WatchAdFor(std::string_view button) { Play(fmt::format("tap {}\nad finish\nwait 3", button)); }

    // These two quit the game.
    Bytes SaveFile(std::string_view name);
    void PutSaveFile(std::string_view name, const Bytes& content);

private:
    std::string QuitAndLocate(std::string_view name);
};

}  // namespace Daub
