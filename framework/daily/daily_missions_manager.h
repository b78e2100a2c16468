// The current series of daily missions: three rows, and a special mission to complete them all. Kinds and difficulties
// follow from the series' number, so "daily-missions.bin" keeps only that, the timer and what has been achieved.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/config/config.h"
#include "framework/daily/daily_config.h"
#include "framework/daily/daily_mission.h"

namespace Daub {

class DailyMissionsManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "daily-missions.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr const char* NOTIFICATION_ID = "daily-missions";
    static constexpr int MIN_DIFFICULTY = 1;
    static constexpr int MAX_DIFFICULTY = 4;
    static constexpr int ROW_COUNT = 3;

    // The special mission, which counts the completions of the others.
    class FinishMissionMission final : public IDailyMission {
    public:
        FinishMissionMission(int rowCount, int counted, bool collected, float level);
        std::string_view GetDescription() const override { return "Complete all missions to get"; }

    private:
        void Init() override;
    };

    DailyMissionsManager() = default;
    DailyMissionsManager(const DailyMissionsManager&) = delete;

    // Adds a kind to those that are drawn. A saved series comes back as it was only if the same kinds are registered
    // in the same order, before the loading queue runs.
    template <class Kind>
    static void Register() {
        RegisteredMissions().push_back(&IDailyMission::Create<Kind, int, int, bool>);
    }

    const DailyMissionsConfig& config = Config<DailyMissionsConfig>();

    int MissionsSeries() const { return missionsSeries; }
    // Local time. The series stays in force beyond it, until the next start or until somebody resets it.
    Ticks NextTime() const { return nextTime; }
    bool IsReady() const { return nextTime < WallClock::LocalNow(); }
    // 1 when a series is due or unseen, or a prize waits to be claimed; else 0.
    int GetNotificationCount() const;

    // A reset destroys the missions that it replaces.
    IDailyMission& GetMissionByIndex(int index) const { return *missions.at(index); }
    int GetSpecialMissionIndex() const { return static_cast<int>(missions.size()) - 1; }

    // Starts the next series. One that is bought with an ad keeps an unclaimed special mission, and the timer.
    void ResetMissions(bool ad);
    void OnSeenMissions();
    void SetMissionRewardCollected(IDailyMission& mission) const;

private:
    using MakeMission = std::unique_ptr<IDailyMission> (*)(int difficulty, int progress, bool rewardCollected);
    struct Achieved {
        int progress = 0;
        bool rewardCollected = false;
    };
    // Of each row, and then of the special mission.
    using SeriesState = std::array<Achieved, ROW_COUNT + 1>;

    static std::vector<MakeMission>& RegisteredMissions();
    static void RegisterMissions();

    void Start() override;
    void Init();
    void InitFirstTime();
    // False when there is no file, or a damaged one.
    bool Load();
    void Save() const;
    void OnMissionProgressed() const;
    Ticks GetNextTime() const { return WallClock::LocalNow() + config.Wait(); }

    void BuildSeries(const SeriesState& state, std::unique_ptr<IDailyMission> keptSpecial = nullptr);
    void GenerateRows(const SeriesState& state);
    std::unique_ptr<IDailyMission> GenerateSpecialMission(Achieved achieved) const;
    int CompletedCount() const;

    // The special mission is the last.
    std::vector<std::unique_ptr<IDailyMission>> missions;
    int missionsSeries = 0;
    int lastSeenSeries = 0;
    Ticks nextTime = 0;
    // A mission can make progress while it is made, and half a list must not be saved.
    bool building = false;
};

}  // namespace Daub
