// The banner that announces a bonus level.
#pragma once

#include "framework/core/ui/ui_element.h"

namespace Daub {

class BonusLevelGroup final : public UiElement {};

}  // namespace Daub
