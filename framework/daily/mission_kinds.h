// The kinds of daily mission that suit any game.
#pragma once

#include "framework/daily/daily_mission.h"

namespace Daub::Missions {

struct WinMission final : IDailyMission {
    using IDailyMission::IDailyMission;
    std::string_view GetDescription() const override { return "Complete levels"; }

private:
    void Init() override;
};

struct CollectGemMission final : IDailyMission {
    using IDailyMission::IDailyMission;
    std::string_view GetDescription() const override { return "Collect gems"; }

private:
    void Init() override;
};

// Never asks for more skins than are locked, and is complete from the start when none is.
struct UnlockSkinMission final : IDailyMission {
    using IDailyMission::IDailyMission;
    std::string_view GetDescription() const override { return "Unlock skins"; }

private:
    void Init() override;
};

struct OpenChestsMission final : IDailyMission {
    using IDailyMission::IDailyMission;
    std::string_view GetDescription() const override { return "Open chests"; }

private:
    void Init() override;
};

struct SpinRouletteMission final : IDailyMission {
    using IDailyMission::IDailyMission;
    std::string_view GetDescription() const override { return "Spin lucky wheel"; }

private:
    void Init() override;
};

// Not among the kinds that are drawn.
struct SpendGemMission final : IDailyMission {
    using IDailyMission::IDailyMission;
    std::string_view GetDescription() const override { return "Spend gems"; }

private:
    void Init() override;
};

}  // namespace Daub::Missions
