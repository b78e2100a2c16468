// Leaves the game for the store that the build targets. Where that has no pages to open, nothing happens.
#pragma once

#include <string_view>

namespace Daub::Utils::OS {

// Of any game, by its package name in the store.
void OpenStorePage(std::string_view gameStoreSuffix);
// Of this game. `seamless` asks for the in-app review instead.
void OpenRatePage(bool seamless = false);
void ShowInAppRateOffer();
// Always false: the game does not look at what else is on the device.
bool IsGameInstalled(std::string_view packageName);

}  // namespace Daub::Utils::OS
