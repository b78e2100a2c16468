// The white flash over the whole screen. The game's UI manager fades it.
#pragma once

#include "framework/core/ui/ui_element.h"

namespace Daub {

class Flash final : public UiElement {};

}  // namespace Daub
