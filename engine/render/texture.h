// Pictures in memory, and the parts of them that are drawn. The renderer uploads a texture when it first needs it and
// again after a change, so that everything but the drawing itself works without a graphics device.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace Daub {

struct Texture : Tracked {
    enum class Format { RGBA, SINGLE_CHANNEL };

    Vec2i size{0};
    Format format = Format::RGBA;
    // Rows from the top, colours premultiplied by alpha. The texture coordinate (0, 0) is the top left.
    std::vector<uint8_t> pixels;
    bool repeat = false;
    bool mipmaps = false;
    // Raised by whoever changes the pixels.
    int revision = 0;
};

struct Sprite {
    std::shared_ptr<const Texture> texture;
    // In pixels from the texture's top left.
    Rect region;
    // The pixels along each edge that slicing does not stretch.
    Margin border;
    float pixelsPerUnit = 100;

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace Daub
