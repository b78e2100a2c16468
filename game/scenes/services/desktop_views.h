// The look of what a phone's system would draw over the game, and the desktop's services draw instead. Each is a canvas
// of its own.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node RewardedAdLayout();
Node InterstitialAdLayout();
Node BannerAdLayout();
Node ShareSheetLayout();
Node NoAddressNoticeLayout();

}  // namespace Daub
