#include "framework/roulette/roulette.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/random/p_random.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/progression/gem_manager.h"
#include "framework/progression/saturate.h"
#include "framework/services/notifications/notification_manager.h"
#include "framework/skins/prize_payout.h"
#include "framework/skins/skin_prizes.h"
#include "framework/skins/skins_manager.h"

namespace Daub {
namespace {

constexpr Ticks FIRST_NOTIFICATION_DELAY = TICKS_PER_HOUR;
constexpr Ticks TEST_WAIT = 30 * TICKS_PER_SECOND;
constexpr Ticks TEST_WAIT_AFTER_START = 20 * TICKS_PER_SECOND;

}  // namespace

void Roulette::Start() {
    instance = this;
    ResourceManager::AddToLoadingQueue(this, &Roulette::Init);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &Roulette::Load);
    // By a level's start the wallet and the skins have loaded, whichever copy of the files won.
    EventManager::AddListener<Events::Core::Init>(this, &Roulette::PayOwed);
}

void Roulette::Init() {
    DebugConsole::AddCommand(
        "reset", "Resets the timer", [this] { OverrideSetReady(); }, "roulette");
    Load();
    if (IsReady()) usedIndices.clear();
    const Ticks now = WallClock::LocalNow();
    if (config.testMode && nextTime > now) nextTime = now + TEST_WAIT_AFTER_START;
}

void Roulette::InitFirstTime() {
    waitCycleCount = 0;
    nextTime = WallClock::LocalNow();
    usedIndices.clear();
    ScheduleNotification(nextTime + FIRST_NOTIFICATION_DELAY);
    Save();
}

void Roulette::Load() {
    if (GameSave::Exists(SAVE_FILE_NAME)) {
        if (ReadFile()) return;
        Log::Error("{} is damaged, so the prize wheel starts afresh", SAVE_FILE_NAME);
    }
    InitFirstTime();
}

bool Roulette::ReadFile() {
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    const std::optional<Ticks> time = save.ReadTime();
    const int cycles = Saturate(save.ReadInt());
    const int count = save.ReadInt();
    if (!time || count < 0 || count > RouletteConfig::SECTOR_COUNT) return false;
    std::vector<int> used(count);
    for (int& sector : used) {
        sector = save.ReadInt();
        if (sector < 0 || sector >= RouletteConfig::SECTOR_COUNT) return false;
    }
    // An older file owes nothing.
    std::optional<Prize> prize;
    int gemsBefore = 0;
    if (save.GetVersion() >= 1) {
        if (save.ReadBool()) {
            Prize& read = prize.emplace();
            read.gems = save.ReadInt();
            read.skinPackId = save.ReadString();
            read.skinId = save.ReadString();
        }
        gemsBefore = save.ReadInt();
        if (prize && (prize->gems < 0 || gemsBefore < 0)) return false;
    }

    nextTime = *time;
    waitCycleCount = cycles;
    usedIndices = std::move(used);
    owed = std::move(prize);
    gemsBeforeOwed = gemsBefore;
    return true;
}

GameSave Roulette::Serialize() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteLong(nextTime);
    save.WriteInt(waitCycleCount);
    save.WriteInt(GetUsedRewardsCount());
    for (const int sector : usedIndices) save.WriteInt(sector);
    const Prize prize = owed.value_or(Prize{});
    save.WriteBool(owed.has_value());
    save.WriteInt(prize.gems);
    save.WriteString(prize.skinPackId);
    save.WriteString(prize.skinId);
    save.WriteInt(gemsBeforeOwed);
    return save;
}

void Roulette::Save() const {
    Serialize().Save(SAVE_FILE_NAME);
}

void Roulette::OnNormalSpin() {
    waitCycleCount = SaturatingAdd(waitCycleCount, 1);
    nextTime = WallClock::LocalNow() + (config.testMode ? TEST_WAIT : config.waitHours * TICKS_PER_HOUR);
    ScheduleNotification(nextTime);
    Save();
}

int Roulette::DrawReward() const {
    std::vector<float> weights;
    for (int sector = 0; const PrizeData& prize : config.prizes) {
        weights.push_back(IsRewardAvailable(sector++) ? static_cast<float>(prize.chance) : 0);
    }
    return PRandom::Index(weights);
}

void Roulette::OnSelected(int rewardIndex, Prize prize) {
    if (!IsRewardAvailable(rewardIndex)) return;
    usedIndices.push_back(rewardIndex);
    owed = std::move(prize);
    gemsBeforeOwed = GemManager::instance->GetGemCount();
    // Whatever was queued goes first, so the wallet on the disk holds the balance just noted.
    if (!Serialize().SaveNow(SAVE_FILE_NAME)) Log::Warning("The prize wheel's spin is not on the disk yet");
}

void Roulette::PayOwed() {
    if (!owed) return;
    if (!IsOwedPrizePaid()) {
        if (owed->skinId.empty()) {
            PrizePayout::PayGems(owed->gems);
        } else if (const UnlockableSkin* skin = SkinsManager::instance->FindSkin(owed->skinPackId, owed->skinId)) {
            SkinPrize{owed->skinPackId, skin}.Unlock();
        }
    }
    // Queued behind the wallet or the skins, so the disk never shows the prize settled and not paid.
    owed.reset();
    Save();
}

// The wallet is saved before the owed prize is let go, so a later start may find the gems paid and still owed.
bool Roulette::IsOwedPrizePaid() const {
    if (owed->skinId.empty()) {
        return GemManager::instance->GetGemCount() >= int64_t{gemsBeforeOwed} + owed->gems;
    }
    const UnlockableSkin* skin = SkinsManager::instance->FindSkin(owed->skinPackId, owed->skinId);
    return !skin || !skin->IsLocked();
}

bool Roulette::IsRewardAvailable(int index) const {
    return std::ranges::find(usedIndices, index) == usedIndices.end();
}

void Roulette::ResetRewards() {
    usedIndices.clear();
    Save();
}

void Roulette::OverrideSetReady() {
    waitCycleCount = SaturatingAdd(waitCycleCount, 1);
    nextTime = WallClock::LocalNow();
}

void Roulette::ScheduleNotification(Ticks time) {
    NotificationManager::instance->Schedule(NOTIFICATION_ID, time, "Your free spin is ready!",
                                            "Don't miss your chance!", NotificationConfig::Feel::PRIZE);
}

}  // namespace Daub
