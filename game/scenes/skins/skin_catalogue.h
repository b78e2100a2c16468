// The game's skins by pack and id: the balls' models, and the blocks whose material dresses the maze's walls.
#pragma once

#include <string_view>

#include "framework/skins/unlockable_skin.h"

namespace Daub {

// Empty for a skin that does not exist.
UnlockableSkin::MakeTemplate FindSkinTemplate(std::string_view pack, std::string_view id);
// Stops the start when the configuration leaves a level without a ball. The walls can do without skins.
void RequireBallSkins();

}  // namespace Daub
