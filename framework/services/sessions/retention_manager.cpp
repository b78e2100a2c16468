/*
 * Counts the calendar days in a row on which the game ran. After loading, a routine keeps
 * comparing today with the last day counted, so a midnight that passes during play counts too. The
 * last day is not stored but follows from the streak's start and its length, so these two must
 * change together. A cloud save can replace the values while the routine goes on.
 */
#include "framework/services/sessions/retention_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/resource_manager.h"

namespace Daub {
namespace {

constexpr float CHECK_INTERVAL_SECONDS = 5;

}  // namespace

void RetentionManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void RetentionManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &RetentionManager::Init);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &RetentionManager::Load);
}

void RetentionManager::Init() {
    // Loading comes first: with the initial zeros, the first check would find a broken streak and
    // save over the file.
    Load();
    StartRoutine(WatchStreak());
}

void RetentionManager::InitFirstTime() {
    // Must be set before StartStreak, whose save writes it too.
    firstTime = WallClock::LocalNow();
    StartStreak();
}

void RetentionManager::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return InitFirstTime();
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    const std::optional<Ticks> first = save.ReadTime();
    const std::optional<Ticks> streakStart = save.ReadTime();
    if (!first || !streakStart) return InitFirstTime();
    firstTime = *first;
    consecutiveStartTime = *streakStart;
    consecutiveDayCount = save.ReadInt();
}

void RetentionManager::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteLong(firstTime);
    save.WriteLong(consecutiveStartTime);
    save.WriteInt(consecutiveDayCount);
    save.Save(SAVE_FILE_NAME);
}

Routine RetentionManager::WatchStreak() {
    while (true) {
        CheckStreak();
        co_await WaitSeconds(CHECK_INTERVAL_SECONDS);
    }
}

void RetentionManager::CheckStreak() {
    // A streak from day 100 with a count of 3 has day 102 as its last. Today 102 changes nothing,
    // 103 makes the count 4, and 104, or a clock set back to 101, starts again at 1.
    const int64_t last = consecutiveStartTime / TICKS_PER_DAY + consecutiveDayCount - 1;
    const int64_t today = WallClock::LocalNow() / TICKS_PER_DAY;
    if (today == last + 1) {
        ++consecutiveDayCount;
        Save();
    } else if (today != last) {
        StartStreak();
    }
}

void RetentionManager::StartStreak() {
    consecutiveStartTime = WallClock::LocalNow();
    consecutiveDayCount = 1;
    Save();
}

}  // namespace Daub
