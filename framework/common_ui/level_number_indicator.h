// Names the level or the challenge in its child "Text".
#pragma once

#include "framework/core/ui/ui_element.h"

namespace Daub {

class LevelNumberIndicator final : public UiElement {
    void Start() override;
    void OnInit() const;
};

}  // namespace Daub
