/*
 * Runs a visit to the chest room, from handing out keys to the restart that ends it. A tap starts
 * OpenChest, which uses up a key, draws the prize, notes it as owed, waits for the opening, then
 * shows the prize and pays it. When the last key of a set is spent, OnKeysSpent offers a refill or
 * the way out. The owed prize of a block is shared by the opening routine and by PayAll, which
 * pays early when the room is hidden, the game pauses or it quits. The showing flag gates taps and
 * makes sure the room is left once.
 */
#include "framework/chest_room/chest_room_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/chest_room/chest_room_chest_controller.h"
#include "framework/chest_room/chest_room_special_reward_controller.h"
#include "framework/common_ui/key_slots.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/ui.h"
#include "framework/progression/level_manager.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/skins/prize_payout.h"
#include "framework/skins/skin_prizes.h"
#include "framework/skins/skins_manager.h"

namespace Daub {
namespace {

using CommonReward = ChestRoomManager::CommonReward;
using SpecialReward = ChestRoomManager::SpecialReward;
using ItemAnimation = ChestRoomSpecialRewardController::ItemAnimation;

constexpr int KEYS_IN_A_SET = ChestRoomManager::MAX_KEYS;
// Two refills on top of the first set make 3 x 3 = 9 keys, one for each of the CHEST_COUNT chests.
constexpr int MAX_REFILLS = 2;
constexpr size_t MAX_BEST_PRIZES = 2;
constexpr float FADE_IN_SECONDS = 0.25F;
constexpr float NO_THANKS_DELAY = 3;

SkinPrize SkinOf(const SpecialReward& reward) {
    return {reward.skinType, SkinsManager::instance->FindSkin(reward.skinType, reward.skinId)};
}

// Pays what is owed, if anything is.
void Settle(std::optional<ChestRoomManager::RewardToken>& owed) {
    // The debt is emptied before it is paid, so a second call for the same block finds nothing.
    // That lets OpenChest and PayAll both settle without paying twice.
    const auto token = std::exchange(owed, std::nullopt);
    if (!token) return;
    if (const auto* special = std::get_if<SpecialReward>(&*token)) return SkinOf(*special).Unlock();
    PrizePayout::PayGems(std::get<CommonReward>(*token).value, Analytics::GemSource::CHEST);
}

// Shows the prize without paying it. A reward object holds both a skin holder and a gem, and one
// of the two is switched on to suit the token.
void Reveal(const ChestRoomManager::RewardToken& token, SceneObject& reward) {
    const auto* special = std::get_if<SpecialReward>(&token);
    SceneObject& skinHolder = reward.Child("Special");
    SceneObject& gem = reward.Child("Gem");
    skinHolder.SetActive(special != nullptr);
    gem.SetActive(special == nullptr);
    if (special) {
        SceneObject& model = ShowSkinModel(SkinOf(*special), skinHolder, reward.Child("ScaleSphere"));
        model.Add<ChestRoomSpecialRewardController>().Animate(ItemAnimation::SWAY);
    } else {
        const int gems = std::get<CommonReward>(token).value;
        gem.Child<Text>("Text").text = std::to_string(gems);
        // Whole-number division, so gems short of a full particle add none.
        PrizePayout::CelebrateGems(gem.Position(), gems / PrizePayout::GEMS_PER_PARTICLE);
    }
    reward.SetActive(true);
    Ui::PlayAppearAnimation(reward);
}

// The room covers the maze, which need not be drawn. The next level start decides anew, since it may
// put the road map over the maze.
Routine OccludeWorld() {
    // The maze stays drawn for the length of the fade, as it is not covered before that.
    co_await WaitRealtime(FADE_IN_SECONDS);
    EventManager::Call<Events::UI::WorldOccluded>();
}

}  // namespace

void ChestRoomMenu::OnShow() {
    instance = this;
    showing = true;
    // FindParts adds click listeners, so it must run once; a second run would make one tap call
    // OnChestClicked twice. keys is set there and serves as the sign that it has run.
    if (!keys) FindParts();
    keyRefilled = 0;
    Ui::MakeInvisible(*nextButton);
    int index = 0;
    for (Block& block : blocks) {
        block.clicked = false;
        block.chest->Object().Child("Reward").SetActive(false);
        block.chest->Init(index++);
    }
    // The prizes have to be laid out before ShowBestPrizes reads them and before a tap can draw
    // one.
    ChestRoomManager::instance->StartSession();
    ShowBestPrizes();
    HandOutKeys();
    StartRoutine(OccludeWorld());
}

void ChestRoomMenu::OnHide() {
    showing = false;
    // Stopped routines never reach their own Settle, so PayAll follows and pays for chests that
    // were still opening.
    StopAllRoutines();
    PayAll();
}

void ChestRoomMenu::FindParts() {
    const SceneObject& grid = Object().Child("Panel/ChestRect/Blocks");
    for (int i = 0; i < ChestRoomConfig::CHEST_COUNT; ++i) {
        blocks.at(i).chest = grid.ChildAt(i).Get<ChestRoomChestController>();
        grid.ChildAt(i).Child<Button>("Button").onClick.Add([this, i] { OnChestClicked(i); });
    }
    keys = Object().Child<KeySlots>("Keys");
    keysText = Object().Child<CanvasGroup>("KeysText");
    keyRefillButton = Object().Child<CanvasGroup>("KeyRefillButton");
    noThanksButton = Object().Child<CanvasGroup>("NoThanksButton");
    nextButton = Object().Child<CanvasGroup>("NextButton");
}

void ChestRoomMenu::ShowBestPrizes() const {
    const std::vector<SpecialReward> specials = ChestRoomManager::instance->GetPossibleSpecialReward();
    const size_t count = std::min(specials.size(), MAX_BEST_PRIZES);
    SceneObject& bar = Object().Child("Panel/TopBar");
    bar.SetActive(count > 0);
    if (count == 0) return;

    const SceneObject& row = bar.Child("SpecialRewards");
    row.Child<Text>("Title").text = count == 1 ? "BEST<size=55>\nPRIZES</size>" : "BEST<size=46>\nPRIZES</size>";
    const auto slots = row.FindAllInChildren<ChestRoomSpecialRewardController>(Search::ALL);
    for (size_t i = 0; i < slots.size(); ++i) {
        SceneObject& slot = slots[i]->Object();
        // Slots are switched both on and off, since an earlier visit may have shown a different
        // number of prizes.
        slot.SetActive(i < count);
        if (i >= count) continue;
        ShowSkinModel(SkinOf(specials[i]), slot.Child("Item"), slot.Child("ScaleSphere"));
        slots[i]->Animate(ItemAnimation::SWAY, "Item");
    }
}

void ChestRoomMenu::HandOutKeys() {
    keyUsed = 0;
    // If the refill comes within NO_THANKS_DELAY, the offer is still waiting and would fade its
    // button in over the new set of keys.
    refillOffer.Stop();
    Ui::MakeInvisible(*keyRefillButton);
    Ui::MakeInvisible(*noThanksButton);
    Ui::MakeVisible(*keysText);
    Ui::MakeVisible(keys->Object().Get<CanvasGroup>());
    keys->ShowCount(KEYS_IN_A_SET);
    keys->WakeUp();
}

void ChestRoomMenu::OnChestClicked(int index) {
    // Several chests may be opening at once; the limits are the keys of the set and one tap for
    // each chest.
    if (showing && keyUsed < KEYS_IN_A_SET && !blocks.at(index).clicked) StartRoutine(OpenChest(index));
}

Routine ChestRoomMenu::OpenChest(int index) {
    Block& block = blocks.at(index);
    block.clicked = true;
    // A local copy, because later taps raise keyUsed while this routine waits. With keyUsed at 2
    // it becomes 3 and keysLeft is 0, so the chest that took the last key is the one that calls
    // OnKeysSpent.
    const int keysLeft = KEYS_IN_A_SET - ++keyUsed;
    keys->ShowCount(keysLeft);
    for (const Block& other : blocks) {
        if (&other != &block) other.chest->OnOtherClick();
    }

    const RewardToken token = ChestRoomManager::instance->GetReward();
    // Noted before the wait, so that a pause, a quit or leaving the room during the opening still
    // pays the prize.
    block.owed = token;
    co_await WaitRealtime(block.chest->OnClick(std::holds_alternative<SpecialReward>(token)));

    // Uses the local token, since block.owed may have been paid and emptied during the wait.
    // Settle then does nothing.
    Reveal(token, block.chest->Object().Child("Reward"));
    Settle(block.owed);
    if (keysLeft == 0) OnKeysSpent();
    for (const Block& other : blocks) other.chest->OnOtherClickOver();
}

void ChestRoomMenu::PayAll() {
    for (Block& block : blocks) Settle(block.owed);
}

void ChestRoomMenu::OnKeysSpent() {
    Ui::FadeOut(*keysText);
    Ui::FadeOut(keys->Object().Get<CanvasGroup>());
    // keyRefilled is 0 after the first set and 1 after the second, which both bring an offer; at
    // 2, or without ads, the next button is all that is left.
    if (keyRefilled < MAX_REFILLS && AdManager::AreAdsEnabled()) {
        refillOffer = StartRoutine(ShowKeyRefillButtons());
    } else {
        ShowNextButton();
    }
}

void ChestRoomMenu::ShowNextButton() const {
    Ui::Show(*nextButton, true);
    keys->Clear();
}

Routine ChestRoomMenu::ShowKeyRefillButtons() {
    Ui::Show(*keyRefillButton, true);
    co_await WaitRealtime(NO_THANKS_DELAY);
    Ui::FadeIn(*noThanksButton);
}

void ChestRoomMenu::OnKeyRefillClicked() {
    if (!showing) return;
    AdManager::instance->ShowRewardedAd("chest-room-extra-keys", [self = Ref(this)] { self->OnAdSeenSuccessfully(); });
}

void ChestRoomMenu::OnAdSeenSuccessfully() {
    // Counted when the video has been seen, not when the button is pressed, so a video that brings
    // no reward does not use up a refill.
    ++keyRefilled;
    EventManager::Call<Events::ChestRoom::RefillKey>();
    // Keys that come after the room was left are kept for the next visit.
    if (showing) HandOutKeys();
}

void ChestRoomMenu::OnNextClicked() {
    Ui::PlayDisappearAnimation(nextButton->Object());
    Exit();
}

void ChestRoomMenu::Exit() {
    // Clearing showing on the way out makes a second press do nothing, refuses further taps on
    // chests, and keeps a late video from handing out keys here.
    if (!std::exchange(showing, false)) return;
    LevelManager::instance->OnChestRoomJustClosed();
    SceneTransitionManager::instance->RestartGameScene();
}

}  // namespace Daub
