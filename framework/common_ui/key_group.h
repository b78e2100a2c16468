// The key counter. It counts a key when the flying one arrives, not when the ball picks it up.
#pragma once

#include "framework/common_ui/inventory_group.h"

namespace Daub {

class Text;

class KeyGroup final : public InventoryGroup {
public:
    // At every level start.
    void Init();

private:
    void OnKeyCountChanged(int newCount);
    void Display(int value);

    Ref<Text> text;
    int keyCount = 0;
};

}  // namespace Daub
