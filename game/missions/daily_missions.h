// Adds this game's own two kinds to the daily missions.
#pragma once

#include "framework/daily/daily_mission.h"

namespace Daub {

class DailyMissions final : public Component {
public:
    // Counts an event that comes many times a level. Every report is a save, so it reports only when a level is over
    // or the target is reached.
    class BatchedMission : public IDailyMission {
    public:
        using IDailyMission::IDailyMission;

        // What is counted goes to the disk with the report, so a pause reports it: the app may not come back.
        void ReportCounted();

    protected:
        template <class Event>
        void CountInBatches();

    private:
        void UpdateProgress();

        int progressCache = 0;
    };

    struct PaintTileMission final : BatchedMission {
        using BatchedMission::BatchedMission;
        std::string_view GetDescription() const override { return "Paint tiles"; }

    private:
        void Init() override;
    };

    struct MoveBallMission final : BatchedMission {
        using BatchedMission::BatchedMission;
        std::string_view GetDescription() const override { return "Move the ball"; }

    private:
        void Init() override;
    };

private:
    void Start() override;
    void OnPause(bool paused) override;
};

}  // namespace Daub
