/*
 * Keeps the gem balance by answering progression events. Larger grants are saved at once, while
 * gems that come singly only mark the balance as unsaved until a later save, such as at a win, a
 * failure, a spend or a pause. In a bonus level, single gems are first checked against the number
 * paid in earlier tries. The balance and that record are written to separate files, each with its
 * own test for being out of date.
 */
#include "framework/progression/gem_manager.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/progression/saturate.h"

namespace Daub {

namespace {

using Events::Progression::AddGems;
using Events::Progression::GemCountChanged;
using Events::Progression::SpendGems;

// Anything less is a gem picked up in a level, which is too frequent to save.
constexpr int SMALLEST_SAVED_GRANT = 2;
constexpr int CONSOLE_PARTICLE_COUNT = 20;

int Magnitude(int count) {
    // Widened before std::abs, because the lowest int has no positive counterpart: -2147483648
    // becomes 2147483648 and Saturate brings it back to an int.
    return Saturate(std::abs(int64_t{count}));
}

namespace ConsoleCommands {

// The sign is ignored, so -5 grants 5. A count of 1 takes the path of a gem picked up in a level
// and shows no particles.
void AddGems(int count) {
    if (count == 0) return;
    EventManager::Call(Events::Progression::AddGems(Magnitude(count)));
    if (Magnitude(count) >= SMALLEST_SAVED_GRANT) {
        EventManager::Call(Events::UI::AddGemParticlesWorld({100, 100, 0}, CONSOLE_PARTICLE_COUNT));
    }
}

void SpendGems(int count) {
    // Limited to the balance, because OnSpendGems refuses a larger sum: with 30 gems, a command to
    // spend 50 takes 30.
    EventManager::Call(Events::Progression::SpendGems(Magnitude(std::min(count, GemManager::instance->gemCount))));
}

void SetGems(int count) {
    // A negative target counts as 0. With 30 gems, a target of 10 gives -20 and spends 20, a
    // target of 50 adds 20, and a target of 30 does nothing.
    const int missing = std::max(count, 0) - GemManager::instance->gemCount;
    if (missing < 0) {
        SpendGems(-missing);
    } else {
        AddGems(missing);
    }
}

}  // namespace ConsoleCommands

}  // namespace

void GemManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void GemManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &GemManager::Init);
    EventManager::AddListener<AddGems>(this, [this](const AddGems& grant) { OnAddGems(grant.count); });
    EventManager::AddListener<SpendGems>(this, [this](const SpendGems& spend) { OnSpendGems(spend.count); });
    EventManager::AddListener<Events::Progression::LoadLevel>(
        this, [this](const Events::Progression::LoadLevel& level) { OnLoadLevel(level.levelType); });
    // Each try counts from 0, which lets IsPaidAlready compare it with an earlier one.
    EventManager::AddListener<Events::Progression::Start>(this, [this] { currentLevelGemsCollected = 0; });
    EventManager::AddListener<Events::Progression::Win>(this, &GemManager::OnWin);
    EventManager::AddListener<Events::Progression::Fail>(this, &GemManager::SaveAndAnnounce);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &GemManager::Load);
}

void GemManager::OnPause(bool paused) {
    if (paused) SaveIfBehind();
}

void GemManager::OnQuit() {
    SaveIfBehind();
}

void GemManager::Init() {
    InitConsoleCommands();
    Load();
}

void GemManager::InitConsoleCommands() {
    const auto add = [](const char* command, const char* description, std::function<void(int)> action) {
        DebugConsole::AddCommand(command, description, std::move(action), LevelManager::CONSOLE_NAMESPACE);
    };
    add("setgems", "Sets the number of gems", ConsoleCommands::SetGems);
    add("addgems", "Adds the desired amount of gems", ConsoleCommands::AddGems);
    add("spendgems", "Spends the desired amount of gems", ConsoleCommands::SpendGems);
    DebugShortcuts::Add(KeyboardKey::G, "addgems 1000", "spendgems 1000");
}

void GemManager::Load() {
    // Cleared first, so that a reload without a file does not keep the record held in memory.
    paid = {};
    if (GameSave::Exists(PAID_GEMS_FILE_NAME)) {
        GameSave save(GameSave::Type::READ);
        save.Load(PAID_GEMS_FILE_NAME);
        paid.bonusLevel = std::max(save.ReadInt(0), 0);
        paid.gems = std::max(save.ReadInt(0), 0);
    } else {
        SavePaid();
    }
    // Memory and file now agree. Without this, the next SaveIfBehind could write a record that has
    // not changed.
    savedPaid = paid;

    if (!GameSave::Exists(SAVE_FILE_NAME)) {
        gemCount = 0;
        Save();
        return;
    }
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    gemCount = Saturate(save.ReadInt(0));
    balanceSaved = true;
}

// The balance goes first: should the app end between the two, the gems are kept rather than lost.
void GemManager::Save() {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteInt(gemCount);
    save.Save(SAVE_FILE_NAME);
    balanceSaved = true;
    if (paid != savedPaid) SavePaid();
}

void GemManager::SavePaid() {
    GameSave save(GameSave::Type::WRITE, PAID_GEMS_FILE_VERSION);
    save.WriteInt(paid.bonusLevel);
    save.WriteInt(paid.gems);
    save.Save(PAID_GEMS_FILE_NAME);
    savedPaid = paid;
}

void GemManager::SaveIfBehind() {
    if (!balanceSaved || paid != savedPaid) Save();
}

void GemManager::OnLoadLevel(LevelType type) {
    // Stays 0 outside bonus levels, which turns off the check for gems already paid.
    bonusLevel = type == LevelType::BONUS ? LevelManager::instance->bonusLevelNumber : 0;
}

void GemManager::OnAddGems(int count) {
    if (count >= SMALLEST_SAVED_GRANT) {
        gemCount = SaturatingAdd(gemCount, count);
        Save();
    } else {
        // Counted before the check and even when not paid, because the count is the gem's place in
        // this try.
        ++currentLevelGemsCollected;
        if (!IsPaidAlready()) {
            gemCount = SaturatingAdd(gemCount, count);
            // Leaves the write to a later save or to SaveIfBehind.
            balanceSaved = false;
        }
    }
    EventManager::Call(GemCountChanged(gemCount));
}

// Whether the gem just counted was paid in an earlier try of the same bonus level.
bool GemManager::IsPaidAlready() {
    if (bonusLevel == 0) return false;
    // A record of another bonus level says nothing about this one, so it is replaced by one with
    // no gems paid.
    if (paid.bonusLevel != bonusLevel) paid = {bonusLevel, 0};
    // If an earlier try paid 5 gems, the first 5 of this try are not paid again. The sixth raises
    // paid.gems to 6 and is paid.
    if (currentLevelGemsCollected <= paid.gems) return true;
    paid.gems = currentLevelGemsCollected;
    return false;
}

void GemManager::OnSpendGems(int count) {
    // A sum above the balance is refused whole: nothing is taken, saved or announced.
    if (gemCount < count) return;
    gemCount = SaturatingAdd(gemCount, -int64_t{count});
    SaveAndAnnounce();
}

// A won bonus level is not played again, and a later one starts with nothing paid.
void GemManager::OnWin() {
    // Cleared before the save, which compares it with savedPaid and so writes the emptied record
    // along with the balance.
    if (bonusLevel != 0 && paid.bonusLevel == bonusLevel) paid = {};
    SaveAndAnnounce();
}

void GemManager::SaveAndAnnounce() {
    Save();
    EventManager::Call(GemCountChanged(gemCount));
}

}  // namespace Daub
