// The pictures of assets/art, which the build packs into an atlas.
#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace Daub {

// By the file's name without ".svg". An unknown name is logged and answers an empty sprite.
const Sprite& FindSprite(std::string_view name);

}  // namespace Daub
