/*
 * Keeps the key count in memory and in a save file, decides by chance whether a level may hold a
 * key, and holds the prizes of a visit. Events drive it: PreInit rolls the chance, Init notes the
 * kind of level, AddKey counts a pickup, and End moves the chance on for the next roll. A key
 * gained or spent is written to the file at once. StartSession has to run before GetReward,
 * because it fills the prizes that GetReward draws from.
 */
#include "framework/chest_room/chest_room_manager.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/random/p_random.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/skins/skins_manager.h"

namespace Daub {

namespace {

bool IsCommonLevel() {
    return !LevelManager::instance->bonusActivated && !ChallengesManager::instance->IsAnyChallengeActive();
}

}  // namespace

void ChestRoomManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void ChestRoomManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &ChestRoomManager::Init);
    EventManager::AddListener<Events::ChestRoom::AddKey>(this, &ChestRoomManager::OnAddKey);
    EventManager::AddListener<Events::ChestRoom::ConsumeKey>(this, &ChestRoomManager::OnConsumeKey);
    EventManager::AddListener<Events::ChestRoom::RefillKey>(this, &ChestRoomManager::OnRefillKey);
    EventManager::AddListener<Events::Progression::Win>(this, &ChestRoomManager::Save);
    EventManager::AddListener<Events::Progression::Fail>(this, &ChestRoomManager::Save);
    EventManager::AddListener<Events::Core::PreInit>(this, &ChestRoomManager::UpdateKeyAvailable);
    EventManager::AddListener<Events::Core::Init>(this, &ChestRoomManager::OnInit);
    EventManager::AddListener<Events::Core::End>(this, &ChestRoomManager::OnEnd);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &ChestRoomManager::Load);
    AudioManager::Sfx().AddConfig(sfxConfig);
}

void ChestRoomManager::Init() {
    DebugConsole::AddCommand(
        "setkeys", "Sets the current number of keys", [this](int count) { SetKeyCount(count); }, "chestroom");
    Load();
    // This counter is not part of the save file, so a new run starts from the configured index
    // again.
    sessionsAfterLastKey = config.startProbabilityIndex;
    MessageManager::Listen("ChestRoomSkinsPageIndex", [this] { return GetChestSkinsPageIndex(); });
    MessageManager::Listen("ChestRoomSkinsPageCount", [this] { return GetChestSkinsPageCount(); });
    MessageManager::Listen("KeyCount", [this] { return keyCount; });
}

// Runs at startup and again when a cloud save has loaded, which replaces the count in memory.
// Without a file the count starts at 0 and a file is written.
void ChestRoomManager::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) {
        keyCount = 0;
        Save();
        return;
    }
    GameSave save(GameSave::Type::READ);
    save.Load(SAVE_FILE_NAME);
    keyCount = save.ReadInt(0);
}

void ChestRoomManager::Save() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteInt(keyCount);
    save.Save(SAVE_FILE_NAME);
}

bool ChestRoomManager::IsKeyAvailable() const {
    // The chance was rolled earlier, in UpdateKeyAvailable, while the key limit and the kind of
    // level are checked at the moment of the call.
    return keyAvailable && keyCount < MAX_KEYS && IsCommonLevel();
}

void ChestRoomManager::SetKeyCount(int count) {
    keyCount = count;
    Save();
    EventManager::Call(Events::ChestRoom::KeyCountChanged(count));
}

// The counter on the screen changes only when the flying key reaches it, so nothing is announced here.
void ChestRoomManager::OnAddKey() {
    if (keyCount >= MAX_KEYS) return;
    keyAdded = true;
    ++keyCount;
    Save();
    AudioManager::Sfx().Play(SFX_CONFIG_ID, "key-pickup");
}

void ChestRoomManager::OnConsumeKey() {
    if (keyCount > 0) SetKeyCount(keyCount - 1);
}

void ChestRoomManager::UpdateKeyAvailable() {
    const auto index = static_cast<size_t>(sessionsAfterLastKey);
    // The size test comes first and so guards the lookup. With three probabilities, indexes 0 to 2
    // are rolled against, and from 3 on a key is certain without a roll.
    keyAvailable =
        index >= config.keyProbabilities.size() || PRandom::Range(0.0F, 1.0F) <= config.keyProbabilities[index];
}

void ChestRoomManager::OnInit() {
    // Noted here for OnEnd, which goes by the kind of level seen at the start and does not ask
    // again.
    wasCommonLevel = IsCommonLevel();
    keyAdded = false;
}

void ChestRoomManager::OnEnd() {
    // A pickup returns the chance to the first entry, and a common level without one moves it to
    // the next. A bonus or challenge level without a pickup leaves it where it was.
    if (keyAdded) {
        sessionsAfterLastKey = 0;
    } else if (wasCommonLevel) {
        ++sessionsAfterLastKey;
    }
}

void ChestRoomManager::StartSession() {
    const SkinsManager& skins = *SkinsManager::instance;
    std::vector<ChestPrizes::LockedSkins> packs;
    for (int i = 0; i < skins.GetSkinPackCount(); ++i) {
        const std::string& id = skins.GetSkinPackId(i);
        packs.push_back({id, skins.GetLockedSkinsOnPages(id, config.chestSkinsPageIndex, config.chestSkinsPageCount)});
    }
    prizes = ChestPrizes(config.rewards, packs);
}

ChestRoomManager::RewardToken ChestRoomManager::GetReward() {
    // Going through the event lets OnConsumeKey save and announce the new count. At 0 keys it
    // changes nothing, and a prize is still drawn.
    EventManager::Call<Events::ChestRoom::ConsumeKey>();
    return prizes.Draw().value_or(CommonReward{});
}

}  // namespace Daub
