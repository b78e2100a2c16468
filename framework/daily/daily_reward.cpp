/*
 * Keeps the number of claimed daily prizes and the time of the next one, in step with the save
 * file. Init loads both, or starts with nothing claimed and a prize due at once. Each claim then
 * moves both on, schedules the next notification and saves.
 */
#include "framework/daily/daily_reward.h"

#include "framework/core/save/game_save.h"
#include "framework/services/notifications/notification_manager.h"

namespace Daub {
namespace {

constexpr Ticks FIRST_NOTIFICATION_DELAY = TICKS_PER_HOUR;

void ScheduleNotification(Ticks time) {
    NotificationManager::instance->Schedule(DailyReward::NOTIFICATION_ID, time, "Your daily reward is ready!",
                                            "Don't miss your chance!", NotificationConfig::Feel::PRIZE);
}

}  // namespace

void DailyReward::Init() {
    if (!Load()) InitFirstTime();
}

void DailyReward::InitFirstTime() {
    claimedRewardsCount = 0;
    nextTime = WallClock::LocalNow();
    ScheduleNotification(nextTime + FIRST_NOTIFICATION_DELAY);
    Save();
}

bool DailyReward::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return false;
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    const std::optional<Ticks> savedTime = save.ReadTime();
    nextTime = savedTime.value_or(0);
    claimedRewardsCount = save.ReadInt();
    // A negative count is refused too, since it serves as the index of the next day. Init then
    // overwrites both fields.
    return savedTime && claimedRewardsCount >= 0;
}

void DailyReward::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteLong(nextTime);
    save.WriteInt(claimedRewardsCount);
    save.Save(SAVE_FILE_NAME);
}

void DailyReward::OnClaim(Ticks nextClaimTime) {
    nextTime = nextClaimTime;
    ++claimedRewardsCount;
    ScheduleNotification(nextTime);
    Save();
}

}  // namespace Daub
