// The chest room: nine chests, three keys, and up to two more sets of keys for a video each. A tap spends a key and
// draws the prize, which is paid when the chest has opened. The way out is a soft restart.
#pragma once

#include <array>
#include <optional>

#include "framework/chest_room/chest_room_manager.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class CanvasGroup;
class ChestRoomChestController;
class KeySlots;

class ChestRoomMenu final : public UiElement {
public:
    static inline Ref<ChestRoomMenu> instance;

    bool IsShowing() const { return showing; }

    void OnShow() override;
    void OnHide() override;
    // The back key does not leave the room.
    bool HandleBackButton() override { return true; }

    void OnChestClicked(int index);
    void OnKeyRefillClicked();
    void OnNoThanksClicked() { Exit(); }
    void OnNextClicked();

private:
    using RewardToken = ChestRoomManager::RewardToken;

    struct Block {
        Ref<ChestRoomChestController> chest;
        bool clicked = false;
        // Drawn, and not paid yet.
        std::optional<RewardToken> owed;
    };

    // The game may not come back from either.
    void OnPause(bool /*paused*/) override { PayAll(); }
    void OnQuit() override { PayAll(); }

    void FindParts();
    void ShowBestPrizes() const;
    void HandOutKeys();

    Routine OpenChest(int index);
    void PayAll();

    void OnKeysSpent();
    void ShowNextButton() const;
    Routine ShowKeyRefillButtons();
    void OnAdSeenSuccessfully();
    void Exit();

    std::array<Block, ChestRoomConfig::CHEST_COUNT> blocks;
    Ref<KeySlots> keys;
    Ref<CanvasGroup> keysText;
    Ref<CanvasGroup> keyRefillButton;
    Ref<CanvasGroup> noThanksButton;
    Ref<CanvasGroup> nextButton;
    RoutineHandle refillOffer;
    // Of the current set of keys.
    int keyUsed = 0;
    int keyRefilled = 0;
    bool showing = false;
};

}  // namespace Daub
