/*
 * Holds the skins of all packs with their locks, the worn skin of each pack and one challenge per
 * sellable skin, and keeps them in a save file. The constructor builds the packs, and Init later
 * adds the challenges and loads the save. A finished challenge comes back through UnlockSkin,
 * which raises the event and saves. Changes from the console set the locks directly and go past
 * the challenges.
 */
#include "framework/skins/skins_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/save/game_save.h"
#include "framework/core/startup/resource_manager.h"
#include "framework/skins/skins_menu.h"

namespace Daub {

namespace {

constexpr const char* CONSOLE_NAMESPACE = "skins";

// Returns a pointer into the vector, const or not as the vector is, or null if the id is unknown.
// The pointer holds only as long as the vector does not reallocate.
template <class Skins>
auto* FindById(Skins& skins, std::string_view id) {
    const auto found = std::find_if(skins.begin(), skins.end(), [id](const auto& skin) { return skin.GetId() == id; });
    return found == skins.end() ? nullptr : &*found;
}

std::vector<UnlockableSkin> MakeSkins(const SkinsManager::Catalogue& catalogue, const std::string& packId,
                                      const std::vector<std::string>& ids) {
    std::vector<UnlockableSkin> skins;
    for (const std::string& id : ids) {
        UnlockableSkin::MakeTemplate maker = catalogue(packId, id);
        // An id in the configuration without a model in the catalogue stops the start with an
        // error that names both the skin and its pack.
        if (!maker) throw StartupError(fmt::format(R"(skins.json: skinPacks: no skin "{}" in "{}")", id, packId));
        skins.emplace_back(id, std::move(maker));
    }
    return skins;
}

// Goes through the sellable skins only; custom skins are left out of every count made with it.
template <class Test>
int CountSkins(const std::vector<SkinsManager::SkinPack>& packs, const Test& counts) {
    int count = 0;
    for (const SkinsManager::SkinPack& pack : packs) {
        for (const UnlockableSkin& skin : pack.skins) count += counts(pack, skin) ? 1 : 0;
    }
    return count;
}

// An owned skin that is not new, or a locked one.
void ForceLock(UnlockableSkin& skin, bool locked) {
    skin.SetLocked(locked);
    skin.SetSelectedOnce(!locked);
}

// Passes over the skin with the id "default", so locking a whole pack or all packs does not take
// that one away.
void ForceLock(SkinsManager::SkinPack& pack, bool locked) {
    for (UnlockableSkin& skin : pack.skins) {
        if (skin.GetId() != "default") ForceLock(skin, locked);
    }
}

}  // namespace

SkinsManager::SkinsManager(const Catalogue& catalogue) {
    for (const SkinPackConfig& pack : config.skinPacks) {
        skinPacks.push_back(
            {pack, MakeSkins(catalogue, pack.id, pack.skins), MakeSkins(catalogue, pack.id, pack.customSkins)});
    }
}

void SkinsManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void SkinsManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &SkinsManager::Init);
    EventManager::AddListener<Events::Core::Init>(this, [] {
        if (SceneObject* shop = MessageManager::AskSceneObject("SkinsMenu")) shop->Get<SkinsMenu>().Populate();
    });
    EventManager::AddListener<Events::Core::End>(this, &SkinsManager::Save);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] {
        // Before Init has run there are no challenges to restore progress to. A cloud save that
        // arrives that early needs no reload, as Init calls Load itself.
        if (!challenges.empty()) Load();
    });
}

void SkinsManager::Init() {
    // Has to come before Load, which looks up the challenges to restore their progress; a
    // challenge that did not exist yet would be skipped.
    InitSkins();
    InitConsoleCommands();
    Load();
}

void SkinsManager::InitSkins() {
    for (SkinPack& pack : skinPacks) {
        // The first skin is owned from the start and does not count as new. The configuration
        // rejects a pack without skins, so front() is there to use. Saved data is read later and
        // may overwrite this state.
        ForceLock(pack.skins.front(), false);
        for (const UnlockableSkin& skin : pack.skins) {
            challenges.push_back(std::make_unique<SampleSkinChallengeBuy>(pack.config.id, skin.GetId()));
        }
    }
}

int SkinsManager::GetSkinPackIndex(std::string_view id) const {
    for (size_t i = 0; i < skinPacks.size(); ++i) {
        if (skinPacks[i].config.id == id) return static_cast<int>(i);
    }
    return -1;
}

const SkinsManager::SkinPack* SkinsManager::GetSkinPack(std::string_view id) const {
    const int index = GetSkinPackIndex(id);
    return index < 0 ? nullptr : &skinPacks[static_cast<size_t>(index)];
}

SkinsManager::SkinPack* SkinsManager::FindPack(std::string_view id) {
    // The cast is sound because this method is not const, so the packs it reaches are not const
    // either.
    return const_cast<SkinPack*>(GetSkinPack(id));
}

// For callers that cannot go on without the pack: an unknown id throws, where GetSkinPack returns
// null.
const SkinsManager::SkinPack& SkinsManager::RequirePack(std::string_view id) const {
    const SkinPack* pack = GetSkinPack(id);
    if (!pack) throw std::invalid_argument(fmt::format(R"(Skin pack "{}" not found)", id));
    return *pack;
}

const std::string& SkinsManager::GetSkinPackId(int index) const {
    return skinPacks.at(static_cast<size_t>(index)).config.id;
}

const UnlockableSkin* SkinsManager::GetCurrentSkin(std::string_view type) const {
    const SkinPack* pack = GetSkinPack(type);
    return pack ? &pack->skins[pack->currentIndex] : nullptr;
}

const UnlockableSkin* SkinsManager::GetCustomSkin(std::string_view type, std::string_view id) const {
    const SkinPack* pack = GetSkinPack(type);
    return pack ? FindById(pack->customSkins, id) : nullptr;
}

UnlockableSkin* SkinsManager::FindSkin(std::string_view type, std::string_view id) {
    SkinPack* pack = FindPack(type);
    return pack ? FindById(pack->skins, id) : nullptr;
}

SkinChallenge* SkinsManager::FindChallenge(std::string_view skinType, std::string_view skinId) const {
    for (const auto& challenge : challenges) {
        if (challenge->GetSkinType() == skinType && challenge->GetId() == skinId) return challenge.get();
    }
    return nullptr;
}

void SkinsManager::SetCurrentSkin(std::string_view type, std::string_view id) {
    UnlockableSkin* skin = FindSkin(type, id);
    // Wearing the same skin again neither saves nor raises the event. Both pointers lead into the
    // same vector, so comparing them is enough.
    if (!skin || skin == GetCurrentSkin(type)) return;
    FindPack(type)->Wear(skin);
    // Once worn, a skin is marked as selected, and the mark is set before Save so that it reaches
    // the file.
    skin->SetSelectedOnce(true);
    Save();
    EventManager::Call(Events::Skins::SkinChanged(std::string(type), *skin));
}

void SkinsManager::UnlockSkin(std::string_view type, std::string_view id) {
    UnlockableSkin* skin = FindSkin(type, id);
    // An owned skin stops here, so finishing its challenge again raises no second event and does
    // not mark it as unselected.
    if (!skin || !skin->IsLocked()) return;
    skin->SetLocked(false);
    skin->SetSelectedOnce(false);
    EventManager::Call(Events::Skins::SkinUnlocked(skin->GetId()));
    // Saving in the middle of Load would write packs that have not been read yet with their old
    // state. The flag puts the save off until Load has read everything.
    if (loading) {
        unlockedWhileLoading = true;
    } else {
        Save();
    }
}

int SkinsManager::GetSkinCount() const {
    return CountSkins(skinPacks, [](const SkinPack&, const UnlockableSkin&) { return true; });
}

int SkinsManager::GetLockedSkinCount() const {
    return CountSkins(skinPacks, [](const SkinPack&, const UnlockableSkin& skin) { return skin.IsLocked(); });
}

int SkinsManager::GetNewUnplayedSkinCount(std::optional<std::string_view> packId) const {
    return CountSkins(skinPacks, [packId](const SkinPack& pack, const UnlockableSkin& skin) {
        return skin.IsNew() && (!packId || pack.config.id == *packId);
    });
}

int SkinsManager::GetSkinCount(std::string_view type) const {
    return static_cast<int>(RequirePack(type).skins.size());
}

const UnlockableSkin& SkinsManager::GetSkin(std::string_view type, int index) const {
    return RequirePack(type).skins.at(static_cast<size_t>(index));
}

int SkinsManager::GetSkinPrice(std::string_view pack, int pageIndex) const {
    const std::vector<int>& prices = RequirePack(pack).config.prices;
    // Pages beyond the list pay the last price. With prices of 100, 200 and 300, page 1 costs 200,
    // and page 5 is clamped to index 2 and costs 300.
    return prices[std::min(static_cast<size_t>(pageIndex), prices.size() - 1)];
}

Vec3 SkinsManager::GetSkinPackMenuRotation(std::string_view id) const {
    return RequirePack(id).config.menuRotation;
}

SkinAnimation SkinsManager::GetSkinPackMenuElementAnimation(std::string_view id) const {
    return RequirePack(id).config.menuElementAnimation;
}

std::vector<std::string> SkinsManager::GetLockedSkinsOnPages(std::string_view pack, int firstPage,
                                                             int pageCount) const {
    // The integer division counts full pages only, which keeps every index below the number of
    // skins. If a page held 9 skins, 20 skins would make 2 pages; asking for 3 pages from page 1
    // would then end at min(4, 2) = 2 and cover the indices 9 to 17. A first page past the end
    // gives an empty list.
    const int endPage = std::min(firstPage + pageCount, GetSkinCount(pack) / SKINS_PER_PAGE);
    std::vector<std::string> ids;
    for (int index = firstPage * SKINS_PER_PAGE; index < endPage * SKINS_PER_PAGE; ++index) {
        const UnlockableSkin& skin = GetSkin(pack, index);
        if (skin.IsLocked()) ids.push_back(skin.GetId());
    }
    return ids;
}

void SkinsManager::Load() {
    loading = true;
    // Old files are read before the current one, so where both know a skin, the current file has
    // the last word.
    const std::vector<std::string> migratedFiles = LoadLegacyFiles();
    const bool exists = GameSave::Exists(SAVE_FILE_NAME);
    if (exists) {
        GameSave save(GameSave::Type::READ);
        save.Load(SAVE_FILE_NAME);
        for (int left = save.ReadCount(); left > 0; --left) ReadPack(save, save.ReadString());
    }
    loading = false;

    // Resets the flag for the next load. A save is due if a challenge unlocked a skin during the
    // load, or if there was no file yet.
    const bool changed = std::exchange(unlockedWhileLoading, false) || !exists;
    if (migratedFiles.empty()) {
        if (changed) Save();
    } else if (Serialize().SaveNow(SAVE_FILE_NAME)) {
        for (const std::string& file : migratedFiles) GameSave::Delete(file);
    }
}

std::vector<std::string> SkinsManager::LoadLegacyFiles() {
    std::vector<std::string> migratedFiles;
    for (const SkinPackConfig& pack : config.skinPacks) {
        if (LoadLegacy(pack)) migratedFiles.push_back(pack.legacySaveFile);
    }
    return migratedFiles;
}

bool SkinsManager::LoadLegacy(const SkinPackConfig& pack) {
    if (pack.legacySaveFile.empty() || !GameSave::Exists(pack.legacySaveFile)) return false;
    GameSave save(GameSave::Type::READ);
    save.Load(pack.legacySaveFile);
    // Files from this version on do not have the old layout of a single pack without a count and a
    // pack id in front, so they must not be read as one.
    if (save.GetVersion() >= SAVE_FILE_VERSION_MODULAR_START) return false;
    Log::Info("Legacy skin save file found. Version: {}", save.GetVersion());
    ReadPack(save, pack.id);
    return true;
}

// Reads one pack: the worn skin's id, then a count and four values for each skin. Both the old
// files and the current one hold this part, and Load or LoadLegacy supplies the pack's id.
void SkinsManager::ReadPack(GameSave& save, std::string_view packId) {
    const std::string currentId = save.ReadString();
    if (SkinPack* pack = FindPack(packId)) pack->Wear(FindSkin(packId, currentId));

    for (int left = save.ReadCount(); left > 0; --left) {
        // All four values are read before the skin is looked up. A skin or pack that the
        // configuration no longer has is thus skipped without shifting the values that follow.
        const std::string id = save.ReadString();
        const bool locked = save.ReadBool(false);
        const bool selectedOnce = save.ReadBool(false);
        const int progress = save.ReadInt(0);
        OnSkinDataRead(packId, id, locked, selectedOnce, progress);
    }
}

void SkinsManager::OnSkinDataRead(std::string_view packId, std::string_view id, bool locked, bool selectedOnce,
                                  int progress) {
    UnlockableSkin* skin = FindSkin(packId, id);
    if (!skin) return;
    skin->SetLocked(locked);
    skin->SetSelectedOnce(selectedOnce);
    // Comes after the lock is set, because reaching the target calls UnlockSkin. An owned skin
    // with progress 1 is already unlocked by then and raises no event. A skin saved as locked with
    // progress 1 is unlocked here if its challenge was not finished before, and Load saves that
    // afterwards.
    if (SkinChallenge* challenge = FindChallenge(packId, id)) challenge->RestoreProgress(progress);
}

void SkinsManager::Save() const {
    Serialize().Save(SAVE_FILE_NAME);
}

// Writes the number of packs, then for each one its id and the part that ReadPack reads. The order
// and types must match Load and ReadPack, since the values carry no names; a change here needs the
// same change there.
GameSave SkinsManager::Serialize() const {
    GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
    save.WriteInt(GetSkinPackCount());
    for (const SkinPack& pack : skinPacks) {
        save.WriteString(pack.config.id);
        save.WriteString(pack.skins[pack.currentIndex].GetId());
        save.WriteInt(static_cast<int>(pack.skins.size()));
        for (const UnlockableSkin& skin : pack.skins) {
            const SkinChallenge* challenge = FindChallenge(pack.config.id, skin.GetId());
            save.WriteString(skin.GetId());
            save.WriteBool(skin.IsLocked());
            save.WriteBool(skin.HasBeenSelectedOnce());
            save.WriteInt(challenge ? challenge->GetProgress() : 0);
        }
    }
    return save;
}

void SkinsManager::InitConsoleCommands() {
    const auto add = [](const char* command, const char* description, auto action) {
        DebugConsole::AddCommand(command, description, std::move(action), CONSOLE_NAMESPACE);
    };
    add("unlockall", "Unlocks every skin", [this] { SetLockAll(false); });
    add("unlockpack", "Unlocks every skin in pack", [this](const std::string& pack) { SetLockPack(pack, false); });
    add("unlock", "Unlocks a skin",
        [this](const std::string& pack, const std::string& id) { SetLock(pack, id, false); });
    add("lockall", "Locks every skin", [this] { SetLockAll(true); });
    add("lockpack", "Locks every skin in pack", [this](const std::string& pack) { SetLockPack(pack, true); });
    add("lock", "Locks a skin", [this](const std::string& pack, const std::string& id) { SetLock(pack, id, true); });
}

// Sets all locks first and saves once. Like the other two console setters, it raises no skin
// event, leaves the challenges' progress alone and does not change which skin is worn.
void SkinsManager::SetLockAll(bool locked) {
    for (SkinPack& pack : skinPacks) ForceLock(pack, locked);
    Save();
}

void SkinsManager::SetLockPack(std::string_view packId, bool locked) {
    SkinPack* pack = FindPack(packId);
    if (!pack) {
        Log::Warning(R"(Skin pack "{}" not found)", packId);
        return;
    }
    ForceLock(*pack, locked);
    Save();
}

void SkinsManager::SetLock(std::string_view packId, std::string_view id, bool locked) {
    UnlockableSkin* skin = FindSkin(packId, id);
    if (!skin) return;
    ForceLock(*skin, locked);
    Save();
}

}  // namespace Daub
