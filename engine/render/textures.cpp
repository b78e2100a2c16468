/*
 * Makes RGBA textures from a colour function or from encoded pictures, and writes textures back as
 * PNG. Both ways of making one leave the colours multiplied by alpha, as a texture stores them.
 * PixelAt undoes that, and EncodePng reads through it because PNG holds straight alpha. Load and
 * SavePng put the disk around Decode and EncodePng and turn a std::system_error into null or
 * false.
 */
#include "engine/render/textures.h"

#include <climits>
#include <system_error>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/files/disk.h"

namespace Daub::Textures {
namespace {

constexpr int CHANNELS = 4;
constexpr int LARGEST_SIDE = 8192;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";

void AppendPixel(std::vector<uint8_t>& pixels, Color color) {
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        pixels.push_back(static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)));
    }
}

}  // namespace

std::shared_ptr<Texture> Generate(Vec2i size, const std::function<Color(Vec2)>& colorAt, int samples) {
    auto texture = std::make_shared<Texture>();
    texture->size = size;
    texture->repeat = texture->mipmaps = true;
    texture->pixels.reserve(static_cast<size_t>(size.x) * size.y * CHANNELS);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Color sum = Colors::CLEAR;
            for (int i = 0; i < samples * samples; ++i) {
                // The points form a grid `samples` times as fine as the pixels. With a width of 4
                // and 2 samples, pixel x = 3 covers the columns 6 and 7, whose centres are 6.5 / 8
                // and 7.5 / 8.
                const Vec2i point = Vec2i(x, y) * samples + Vec2i(i % samples, i / samples);
                const Color color = colorAt((Vec2(point) + 0.5F) / Vec2(size * samples));
                // Weighting by alpha before adding keeps the colour of clear samples out of the
                // average and gives the premultiplied form at once.
                sum = sum + color.WithAlpha(1) * Clamp01(color.a);
            }
            AppendPixel(texture->pixels, sum * (1 / static_cast<float>(samples * samples)));
        }
    }
    return texture;
}

std::shared_ptr<Texture> Decode(std::string_view bytes) {
    // The length is cast to int for stb below, so a longer input must be refused first. The
    // signatures keep out the other formats that stb can read.
    if (bytes.size() > INT_MAX || !(bytes.starts_with(PNG_SIGNATURE) || bytes.starts_with(JPEG_SIGNATURE)))
        return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const auto length = static_cast<int>(bytes.size());
    Vec2i size{0};
    // The header alone gives the size, so a huge picture is turned away before memory is spent on
    // its pixels.
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) || std::max(size.x, size.y) > LARGEST_SIDE)
        return nullptr;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, CHANNELS), stbi_image_free);
    if (!decoded) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->size = size;
    std::vector<uint8_t>& pixels = texture->pixels;
    pixels.assign(decoded.get(), decoded.get() + static_cast<size_t>(size.x) * size.y * CHANNELS);
    for (size_t i = 0; i < pixels.size(); i += CHANNELS) {
        // Adding 127 rounds to the nearest value: 100 at alpha 130 is 50.98 and becomes 51, where
        // plain division would give 50.
        for (size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<uint8_t>((pixels[c] * pixels[i + 3] + 127) / 255);
    }
    return texture;
}

std::shared_ptr<Texture> Load(const std::string& path) {
    try {
        const Bytes bytes = Disk::Current()->ReadFile(path);
        return Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    } catch (const std::system_error&) {
        return nullptr;
    }
}

std::string EncodePng(const Texture& texture) {
    std::vector<uint8_t> straight;
    straight.reserve(texture.pixels.size());
    for (int y = 0; y < texture.size.y; ++y) {
        for (int x = 0; x < texture.size.x; ++x) AppendPixel(straight, PixelAt(texture, {x, y}));
    }
    std::string png;
    // Captures nothing, because stb takes a plain function pointer; the string arrives through the
    // context argument.
    const auto append = [](void* output, void* data, int size) {
        static_cast<std::string*>(output)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, texture.size.x, texture.size.y, CHANNELS, straight.data(), 0);
    return png;
}

bool SavePng(const Texture& texture, const std::string& path) {
    try {
        Disk::Current()->WriteAtomically(path, EncodePng(texture));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// The position must lie inside the texture.
Color PixelAt(const Texture& texture, Vec2i position) {
    const uint8_t* pixel =
        &texture.pixels.at((static_cast<size_t>(position.y) * texture.size.x + position.x) * CHANNELS);
    const Color stored = Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
    // A clear pixel has no colour left to recover, and its alpha cannot be divided by.
    return stored.a > 0 ? (stored * (1 / stored.a)).WithAlpha(stored.a) : Colors::CLEAR;
}

Sprite WholeSprite(std::shared_ptr<const Texture> texture) {
    // The size is read before the pointer is moved away. A null texture gives an empty region.
    const Vec2 size = texture ? Vec2(texture->size) : Vec2(0);
    return {std::move(texture), {Vec2(0), size}};
}

}  // namespace Daub::Textures
