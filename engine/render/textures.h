// Makes, loads and saves textures.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Daub::Textures {

// Asks for the colour at each pixel's centre, or at `samples` x `samples` points in it to smooth hard edges. The
// result repeats and has mipmaps.
std::shared_ptr<Texture> Generate(Vec2i size, const std::function<Color(Vec2 uv)>& colorAt, int samples = 1);

// From a PNG or JPEG file; null when it is neither, damaged, huge or missing.
std::shared_ptr<Texture> Decode(std::string_view bytes);
std::shared_ptr<Texture> Load(const std::string& path);

// Both are for RGBA textures.
std::string EncodePng(const Texture& texture);
[[nodiscard]] bool SavePng(const Texture& texture, const std::string& path);

// Counted from the top left, with straight alpha.
Color PixelAt(const Texture& texture, Vec2i position);
Sprite WholeSprite(std::shared_ptr<const Texture> texture);

}  // namespace Daub::Textures
