/*
 * Draws each series of daily missions from its number and the registered kinds, and keeps what the
 * player has achieved in it on disk. Start queues Init, which restores the saved series or begins
 * the first one. Both ways go through BuildSeries, which makes the rows and then the special
 * mission that depends on them, and ResetMissions uses it again for the next series. Progress,
 * claims and visits to the screen each save the whole state, so Save and Load must agree on the
 * order of the fields.
 */
#include "framework/daily/daily_missions_manager.h"

#include <algorithm>
#include <limits>

#include "framework/core/random/p_random.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/daily/daily_events.h"
#include "framework/daily/mission_kinds.h"
#include "framework/services/notifications/notification_manager.h"

namespace Daub {
namespace {

constexpr int FIRST_SERIES = 1;
constexpr int LAST_SERIES = std::numeric_limits<int>::max() - 1;
// Series 7 draws its kinds with seed 700 and the difficulties of its rows with 700, 701 and 702.
// Changing this would change saved series too, as they are drawn again from their number.
constexpr uint32_t SEEDS_PER_SERIES = 100;
constexpr float SPECIAL_DIFFICULTY_SHARE = 0.5F;
constexpr Ticks FIRST_NOTIFICATION_DELAY = TICKS_PER_HOUR;

// Goes back to 1 after 2147483646, so the addition cannot overflow.
int SeriesAfter(int series) {
    return series >= LAST_SERIES ? FIRST_SERIES : series + 1;
}

// Wraps on overflow.
int GetSeed(int series, int row = 0) {
    return static_cast<int>(static_cast<uint32_t>(series) * SEEDS_PER_SERIES + static_cast<uint32_t>(row));
}

}  // namespace

DailyMissionsManager::FinishMissionMission::FinishMissionMission(int rowCount, int counted, bool collected, float level)
    : IDailyMission(static_cast<int>(level), counted, collected) {
    target = rowCount;
}

void DailyMissionsManager::FinishMissionMission::Init() {
    Count<Events::Daily::Missions::MissionComplete>();
}

std::vector<DailyMissionsManager::MakeMission>& DailyMissionsManager::RegisteredMissions() {
    return RunState<std::vector<MakeMission>>();
}

void DailyMissionsManager::Start() {
    // UnlockSkinMission asks SkinsManager for the locked skins while it is made, and InitFirstTime
    // schedules a notification, so both managers must come first.
    ResourceManager::AddToLoadingQueue(this, &DailyMissionsManager::Init, {"SkinsManager", "NotificationManager"});
    EventManager::AddListener<Events::Daily::Missions::MissionProgress>(this,
                                                                        &DailyMissionsManager::OnMissionProgressed);
}

void DailyMissionsManager::Init() {
    RegisterMissions();
    if (!Load()) InitFirstTime();
}

void DailyMissionsManager::RegisterMissions() {
    Register<Missions::WinMission>();
    Register<Missions::CollectGemMission>();
    Register<Missions::UnlockSkinMission>();
    Register<Missions::OpenChestsMission>();
    Register<Missions::SpinRouletteMission>();
}

void DailyMissionsManager::InitFirstTime() {
    missionsSeries = FIRST_SERIES;
    lastSeenSeries = 0;
    BuildSeries({});
    nextTime = GetNextTime();
    NotificationManager::instance->Schedule(NOTIFICATION_ID, WallClock::LocalNow() + FIRST_NOTIFICATION_DELAY,
                                            "New daily missions are here!", "Don't miss your chance!",
                                            NotificationConfig::Feel::PRIZE);
    Save();
}

bool DailyMissionsManager::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return false;
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    const std::optional<Ticks> savedTime = save.ReadTime();
    // Another row count would shift the fields that follow the rows, so such a file is refused and
    // the first series begins again.
    if (!savedTime || save.ReadInt() != ROW_COUNT) return false;
    save.ReadBool();  // Always true.
    nextTime = *savedTime;
    missionsSeries = save.ReadInt();
    SeriesState state;
    // The braces guarantee that the int is read before the bool, as Save wrote them. A negative
    // progress becomes 0.
    for (Achieved& achieved : state) achieved = {std::max(save.ReadInt(), 0), save.ReadBool()};
    lastSeenSeries = save.ReadInt();

    if (IsReady()) {
        // The series ran out while the game was closed. Its achievements are dropped, but its
        // number is needed, as ResetMissions counts on from it.
        ResetMissions(false);
    } else {
        BuildSeries(state);
    }
    return true;
}

void DailyMissionsManager::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteLong(nextTime);
    save.WriteInt(ROW_COUNT);
    save.WriteBool(true);
    save.WriteInt(missionsSeries);
    for (const auto& mission : missions) {
        save.WriteInt(mission->Progress());
        save.WriteBool(mission->rewardCollected);
    }
    save.WriteInt(lastSeenSeries);
    save.Save(SAVE_FILE_NAME);
}

void DailyMissionsManager::OnMissionProgressed() const {
    if (!building) Save();
}

int DailyMissionsManager::GetNotificationCount() const {
    const bool prizeWaits = std::any_of(missions.begin(), missions.end(), [](const auto& mission) {
        return mission->IsCompleted() && !mission->rewardCollected;
    });
    return IsReady() || lastSeenSeries < missionsSeries || prizeWaits ? 1 : 0;
}

void DailyMissionsManager::ResetMissions(bool ad) {
    // Tests ad first, because Load comes here with no missions yet, when back() would be
    // undefined.
    const bool keepsSpecial = ad && !missions.back()->rewardCollected;
    // A kept special mission keeps its deadline. If its prize is already claimed, an ad starts a
    // full new period, as the timer does.
    if (!keepsSpecial) nextTime = GetNextTime();
    missionsSeries = SeriesAfter(missionsSeries);
    // The kept mission moves into the parameter before BuildSeries clears the list, which would
    // destroy it. Its progress comes along: with 2 of 3 done, one more completion finishes it.
    BuildSeries({}, keepsSpecial ? std::move(missions.back()) : nullptr);
    Save();
}

void DailyMissionsManager::OnSeenMissions() {
    lastSeenSeries = missionsSeries;
    Save();
}

void DailyMissionsManager::SetMissionRewardCollected(IDailyMission& mission) const {
    mission.rewardCollected = true;
    Save();
}

void DailyMissionsManager::BuildSeries(const SeriesState& state, std::unique_ptr<IDailyMission> keptSpecial) {
    building = true;
    missions.clear();
    GenerateRows(state);
    // A row can be complete from its making, before there is a special mission to count it. A kept one has heard.
    Achieved special = state.back();
    // The larger count wins: a saved 2 with 1 complete row stays 2, and a saved 0 with 1 complete
    // row becomes 1.
    special.progress = std::max(special.progress, CompletedCount());
    missions.push_back(keptSpecial ? std::move(keptSpecial) : GenerateSpecialMission(special));
    building = false;
}

void DailyMissionsManager::GenerateRows(const SeriesState& state) {
    const std::vector kinds = PRandom::Randoms(RegisteredMissions(), ROW_COUNT, GetSeed(missionsSeries)).value();
    for (int row = 0; row < ROW_COUNT; ++row) {
        const int difficulty = PRandom::Range(MIN_DIFFICULTY, MAX_DIFFICULTY + 1, GetSeed(missionsSeries, row));
        missions.push_back(kinds[row](difficulty, state[row].progress, state[row].rewardCollected));
    }
}

// Must run while the list holds only the rows, since it adds up the difficulty of everything in
// it. The constructor cuts half the sum to an int: rows of 1, 4 and 2 give 3.5, and so 3.
std::unique_ptr<IDailyMission> DailyMissionsManager::GenerateSpecialMission(Achieved achieved) const {
    int difficulty = 0;
    for (const auto& row : missions) difficulty += row->Difficulty();
    return IDailyMission::Create<FinishMissionMission>(ROW_COUNT, achieved.progress, achieved.rewardCollected,
                                                       static_cast<float>(difficulty) * SPECIAL_DIFFICULTY_SHARE);
}

int DailyMissionsManager::CompletedCount() const {
    return static_cast<int>(
        std::count_if(missions.begin(), missions.end(), [](const auto& mission) { return mission->IsCompleted(); }));
}

}  // namespace Daub
