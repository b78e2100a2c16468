/*
 * Keeps the prize wheel's waiting time and used sectors, and sees that a prize survives the app
 * being killed in mid-spin. BeginSpin writes the owed prize to a spin record first and the wheel's
 * own file second. Load reads them in the reverse order and takes over the record's state if it is
 * ahead. PayOwed settles the debt, at a level's start if not sooner, after checking that it has
 * not been paid already.
 */
#include "framework/roulette/roulette.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/random/p_random.h"
#include "framework/core/save/game_save.h"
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

using WheelState = Roulette::WheelState;

// Reads in the order in which WriteState writes: time, cycles, count, sectors. Answers nothing if
// a value is out of range.
std::optional<WheelState> ReadState(GameSave& save) {
    const std::optional<Ticks> time = save.ReadTime();
    const int cycles = Saturate(save.ReadInt());
    const int count = save.ReadInt();
    // The count is checked before the vector is made, so a damaged file cannot ask for a negative
    // or huge size.
    if (!time || count < 0 || count > RouletteConfig::SECTOR_COUNT) return std::nullopt;
    std::vector<int> used(count);
    for (int& sector : used) {
        sector = save.ReadInt();
        if (sector < 0 || sector >= RouletteConfig::SECTOR_COUNT) return std::nullopt;
    }
    return WheelState{*time, cycles, std::move(used)};
}

void WriteState(GameSave& save, Ticks nextTime, int waitCycleCount, const std::vector<int>& usedIndices) {
    save.WriteLong(nextTime);
    save.WriteInt(waitCycleCount);
    save.WriteInt(static_cast<int>(usedIndices.size()));
    for (const int sector : usedIndices) save.WriteInt(sector);
}

// A record written later than the wheel's own file, such as one whose spin the app did not live to save there.
bool IsAhead(const WheelState& record, const WheelState& wheel) {
    // At three cycles each, a record with two used sectors is ahead of a wheel with one. The
    // second test is needed for spins that are not free, which add a sector but no cycle.
    return record.waitCycleCount > wheel.waitCycleCount ||
           (record.waitCycleCount == wheel.waitCycleCount && record.usedIndices.size() > wheel.usedIndices.size());
}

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
    // Once the wait is over a new round begins, with every sector available again.
    if (IsReady()) usedIndices.clear();
    const Ticks now = WallClock::LocalNow();
    // In test mode a long wait left from before is cut to 20 seconds from now.
    if (config.testMode && nextTime > now) nextTime = now + TEST_WAIT_AFTER_START;
}

// The first spin is due at once, but its reminder comes an hour later.
void Roulette::InitFirstTime() {
    waitCycleCount = 0;
    nextTime = WallClock::LocalNow();
    usedIndices.clear();
    ScheduleNotification(nextTime + FIRST_NOTIFICATION_DELAY);
    Save();
}

void Roulette::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) {
        InitFirstTime();
    } else if (!ReadFile()) {
        Log::Error("{} is damaged, so the prize wheel starts afresh", SAVE_FILE_NAME);
        InitFirstTime();
    }
    // Comes last because it compares the record with the wheel's state. After a fresh start, an
    // owed spin's record is ahead and brings the state back.
    LoadSpin();
}

bool Roulette::ReadFile() {
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    std::optional<WheelState> state = ReadState(save);
    if (state) Adopt(std::move(*state));
    return state.has_value();
}

void Roulette::Adopt(WheelState state) {
    nextTime = state.nextTime;
    waitCycleCount = state.waitCycleCount;
    usedIndices = std::move(state.usedIndices);
}

void Roulette::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    WriteState(save, nextTime, waitCycleCount, usedIndices);
    save.Save(SAVE_FILE_NAME);
}

// A record that cannot be read owes nothing: better a prize lost than one paid twice.
void Roulette::LoadSpin() {
    owed.reset();
    if (!GameSave::Exists(SPIN_FILE_NAME)) return;
    GameSave save(GameSave::Type::READ);
    save.Load(SPIN_FILE_NAME);
    // False marks a settled record, so the rest need not be read.
    if (!save.ReadBool()) return;
    std::optional<WheelState> state = ReadState(save);
    // Braces evaluate from left to right, so the reads follow the order in which SaveSpin writes.
    Prize prize{.gems = save.ReadInt(), .skinPackId = save.ReadString(), .skinId = save.ReadString()};
    const int gemsBefore = save.ReadInt();
    if (!state || prize.gems < 0 || gemsBefore < 0) {
        Log::Error("{} is damaged, so the prize of the last spin is not paid", SPIN_FILE_NAME);
        // Nothing is owed at this point, so this writes a settled record over the damaged one.
        SaveSpin();
        return;
    }
    owed = std::move(prize);
    gemsBeforeOwed = gemsBefore;
    // The prize stays owed either way; this decides only whose waiting time and sectors count.
    if (!IsAhead(*state, {nextTime, waitCycleCount, usedIndices})) return;
    Adopt(std::move(*state));
    Save();
}

// While a prize is owed, written and waited for before the wheel's own file, which a kill may then leave behind.
bool Roulette::SaveSpin() const {
    GameSave save(GameSave::Type::WRITE, SPIN_FILE_VERSION);
    save.WriteBool(owed.has_value());
    WriteState(save, nextTime, waitCycleCount, usedIndices);
    const Prize prize = owed.value_or(Prize{});
    save.WriteInt(prize.gems);
    save.WriteString(prize.skinPackId);
    save.WriteString(prize.skinId);
    save.WriteInt(gemsBeforeOwed);
    if (!owed) {
        save.Save(SPIN_FILE_NAME);
        return true;
    }
    return save.SaveNow(SPIN_FILE_NAME);
}

void Roulette::OnNormalSpin() {
    StartWait();
    Save();
}

// The wait runs from the moment of the spin, not from when it fell due: with waitHours at 8, a
// spin at 14:00 makes the next one due at 22:00.
void Roulette::StartWait() {
    waitCycleCount = SaturatingAdd(waitCycleCount, 1);
    nextTime = WallClock::LocalNow() + (config.testMode ? TEST_WAIT : config.waitHours * TICKS_PER_HOUR);
    ScheduleNotification(nextTime);
}

// A used sector keeps its place with weight 0, so the index drawn is still the sector's number.
// Chances of 50, 30 and 20 with sector 1 used become 50, 0 and 20.
int Roulette::DrawReward() const {
    std::vector<float> weights;
    for (int sector = 0; const PrizeData& prize : config.prizes) {
        weights.push_back(IsRewardAvailable(sector++) ? static_cast<float>(prize.chance) : 0);
    }
    return PRandom::Index(weights);
}

void Roulette::OnSelected(int rewardIndex) {
    if (!IsRewardAvailable(rewardIndex)) return;
    usedIndices.push_back(rewardIndex);
    Save();
}

// Does the work of OnNormalSpin and OnSelected in one go and notes the prize as well. A used
// sector is turned away before anything changes. An earlier debt would be overwritten, so it has
// to be settled first.
void Roulette::BeginSpin(bool isFree, int rewardIndex, Prize prize) {
    if (!IsRewardAvailable(rewardIndex)) return;
    if (isFree) StartWait();
    usedIndices.push_back(rewardIndex);
    owed = std::move(prize);
    // Whatever was queued goes first, so the wallet on the disk holds the balance just noted.
    gemsBeforeOwed = GemManager::instance->GetGemCount();
    // On failure the spin goes on, since the prize is still owed in memory and PayOwed can settle
    // it.
    if (!SaveSpin()) Log::Warning("The prize wheel's spin is not on the disk yet");
    Save();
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
    SaveSpin();
}

// The wallet is saved before the owed prize is let go, so a later start may find the gems paid and still owed.
bool Roulette::IsOwedPrizePaid() const {
    if (owed->skinId.empty()) {
        // With 100 gems before and a prize of 50, a balance of 150 or more counts as paid. The sum
        // is made in 64 bits so that it cannot overflow.
        return GemManager::instance->GetGemCount() >= int64_t{gemsBeforeOwed} + owed->gems;
    }
    const UnlockableSkin* skin = SkinsManager::instance->FindSkin(owed->skinPackId, owed->skinId);
    // A skin that no longer exists counts as paid, so its debt is dropped.
    return !skin || !skin->IsLocked();
}

bool Roulette::IsRewardAvailable(int index) const {
    return std::ranges::find(usedIndices, index) == usedIndices.end();
}

// Frees all sectors without touching the waiting time.
void Roulette::ResetRewards() {
    usedIndices.clear();
    Save();
}

// Ends the wait now and counts it as a cycle. Used sectors stay used, and nothing is saved here.
void Roulette::OverrideSetReady() {
    waitCycleCount = SaturatingAdd(waitCycleCount, 1);
    nextTime = WallClock::LocalNow();
}

void Roulette::ScheduleNotification(Ticks time) {
    NotificationManager::instance->Schedule(NOTIFICATION_ID, time, "Your free spin is ready!",
                                            "Don't miss your chance!", NotificationConfig::Feel::PRIZE);
}

}  // namespace Daub
