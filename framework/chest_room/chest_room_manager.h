// The player's keys, kept in "chestroom.bin", and the prizes of the current visit to the chest room.
#pragma once

#include <vector>

#include "engine/config/config.h"
#include "engine/scene/component.h"
#include "framework/chest_room/chest_prizes.h"
#include "framework/chest_room/chest_room_events.h"
#include "framework/core/audio/sfx_config.h"

namespace Daub {

class ChestRoomManager final : public Component {
public:
    using RewardToken = ChestPrizes::RewardToken;
    using SpecialReward = ChestPrizes::SpecialReward;
    using CommonReward = ChestPrizes::CommonReward;

    static constexpr const char* SAVE_FILE_NAME = "chestroom.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr const char* SFX_CONFIG_ID = "chest-room";
    static constexpr int MAX_KEYS = 3;
    static inline Ref<ChestRoomManager> instance;

    explicit ChestRoomManager(SfxConfig sounds) : sfxConfig(std::move(sounds)) {}

    // For others to read only.
    int keyCount = 0;

    int GetKeyCount() const { return keyCount; }
    // Whether the level that is starting may hold a key.
    bool IsKeyAvailable() const;
    bool IsChestAvailable() const { return keyCount >= MAX_KEYS; }
    int GetChestSkinsPageIndex() const { return config.chestSkinsPageIndex; }
    int GetChestSkinsPageCount() const { return config.chestSkinsPageCount; }

    // Lays out the prizes of a new visit.
    void StartSession();
    std::vector<SpecialReward> GetPossibleSpecialReward() const { return prizes.Specials(); }
    // Spends a key and draws a prize; no gems once the visit has run out of prizes.
    RewardToken GetReward();

    // Not limited to what play can reach.
    void SetKeyCount(int count);

private:
    void Awake() override;
    void Start() override;
    void Init();
    void Load();
    void Save() const;

    void OnAddKey();
    void OnConsumeKey();
    void OnRefillKey() { SetKeyCount(MAX_KEYS); }
    void UpdateKeyAvailable();
    void OnInit();
    void OnEnd();

    const ChestRoomConfig& config = Config<ChestRoomConfig>();
    SfxConfig sfxConfig;
    ChestPrizes prizes;
    int sessionsAfterLastKey = 0;
    bool wasCommonLevel = true;
    bool keyAvailable = false;
    bool keyAdded = false;
};

}  // namespace Daub
