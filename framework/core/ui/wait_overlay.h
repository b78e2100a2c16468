// Covers the screen while the player has to wait, and swallows the back button.
#pragma once

#include "framework/core/ui/ui_element.h"

namespace Daub {

class WaitOverlay final : public UiElement {
public:
    bool HandleBackButton() override { return true; }
};

}  // namespace Daub
