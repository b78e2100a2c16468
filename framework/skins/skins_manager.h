// The player's skins: which are owned, new and worn, kept in "skins.bin". The `type` of a skin is the id of its pack.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/config.h"
#include "engine/scene/component.h"
#include "framework/skins/skin_challenge.h"
#include "framework/skins/skins_config.h"
#include "framework/skins/skins_events.h"

namespace Daub {

class GameSave;

class SkinsManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "skins.bin";
    static constexpr int SAVE_FILE_VERSION = 100;
    // Files of lower versions hold one pack each.
    static constexpr int SAVE_FILE_VERSION_MODULAR_START = 100;
    static constexpr int SKINS_PER_PAGE = 9;
    static inline Ref<SkinsManager> instance;

    struct SkinPack {
        const SkinPackConfig& config;
        std::vector<UnlockableSkin> skins;
        std::vector<UnlockableSkin> customSkins;
        size_t currentIndex = 0;

        // One of `skins`, or null for the first.
        void Wear(const UnlockableSkin* skin) { currentIndex = skin ? static_cast<size_t>(skin - skins.data()) : 0; }
    };

    // The game's models. Answers an empty function for a skin it does not know, which stops the start.
    using Catalogue = std::function<UnlockableSkin::MakeTemplate(std::string_view type, std::string_view id)>;

    explicit SkinsManager(const Catalogue& catalogue);
    SkinsManager(const SkinsManager&) = delete;

    const SkinsConfig& config = Config<SkinsConfig>();

    // These answer null where there is no such pack or skin.
    const UnlockableSkin* GetCurrentSkin(std::string_view type) const;
    const UnlockableSkin* GetCustomSkin(std::string_view type, std::string_view id) const;
    UnlockableSkin* FindSkin(std::string_view type, std::string_view id);
    SkinChallenge* FindChallenge(std::string_view skinType, std::string_view skinId) const;
    const SkinPack* GetSkinPack(std::string_view id) const;

    // Wears the skin, locked or not.
    void SetCurrentSkin(std::string_view type, std::string_view id);
    // For the skin's challenge; everybody else calls SetProgress on that.
    void UnlockSkin(std::string_view type, std::string_view id);

    int GetSkinPackCount() const { return static_cast<int>(skinPacks.size()); }
    const std::string& GetSkinPackId(int index) const;
    // -1 where there is none.
    int GetSkinPackIndex(std::string_view id) const;

    int GetSkinCount() const;
    int GetLockedSkinCount() const;
    int GetUnlockedSkinCount() const { return GetSkinCount() - GetLockedSkinCount(); }
    // In one pack or in all.
    int GetNewUnplayedSkinCount(std::optional<std::string_view> packId = std::nullopt) const;

    // These throw for a pack that does not exist.
    int GetSkinCount(std::string_view type) const;
    const UnlockableSkin& GetSkin(std::string_view type, int index) const;
    int GetSkinPrice(std::string_view pack, int pageIndex) const;
    Vec3 GetSkinPackMenuRotation(std::string_view id) const;
    SkinAnimation GetSkinPackMenuElementAnimation(std::string_view id) const;
    // The ids of the locked skins on those of the pages that the shop shows, which are the full ones.
    std::vector<std::string> GetLockedSkinsOnPages(std::string_view pack, int firstPage, int pageCount) const;

    bool SkinsMenuHasAppearAnimation() const { return config.skinsMenuAppearAnimation; }

    void Load();
    void Save() const;
    void InitFirstTime() const { Save(); }
    void OnSkinAdWatched() const { Save(); }

private:
    void Awake() override;
    void Start() override;
    void Init();
    void InitSkins();

    SkinPack* FindPack(std::string_view id);
    const SkinPack& RequirePack(std::string_view id) const;

    GameSave Serialize() const;
    // Answers the names of those that were read.
    std::vector<std::string> LoadLegacyFiles();
    bool LoadLegacy(const SkinPackConfig& pack);
    void ReadPack(GameSave& save, std::string_view packId);
    void OnSkinDataRead(std::string_view packId, std::string_view id, bool locked, bool selectedOnce, int progress);

    void InitConsoleCommands();
    void SetLockAll(bool locked);
    void SetLockPack(std::string_view packId, bool locked);
    void SetLock(std::string_view packId, std::string_view id, bool locked);

    std::vector<SkinPack> skinPacks;
    std::vector<std::unique_ptr<SampleSkinChallenge>> challenges;
    // A save in the middle of a load would write the skins that are not read yet as they were before it.
    bool loading = false;
    bool unlockedWhileLoading = false;
};

}  // namespace Daub
