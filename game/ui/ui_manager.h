// The game's screen manager, on the top-level UI object.
#pragma once

#include "framework/core/ui/ui_manager_base.h"

namespace Daub {

class UiManager final : public UiManagerBase {
public:
    static inline Ref<UiManager> instance;

    // Whether the current touch may start the level: not while it belongs to the UI, or a screen is in the way.
    bool CanStartGame() const;
    // Offers the back key to the shown screens from the top down, and answers whether one took it.
    bool HandleBackButtonPress();
    // The level comes into view, at its start or when the road map is closed.
    void OnRoadMapHide() {}

    void ShowMessage(const std::string& message);
    // The player waits for a rewarded video, and no longer does.
    void OnAdRequested();
    void OnAdRequestOver();

private:
    void Awake() override;
};

}  // namespace Daub
