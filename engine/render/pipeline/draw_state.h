// What a software driver turns a shader into machine code for: the program and its features, how the call blends and
// tests depth, the picture it draws into and the kinds of texture that it samples. Two calls in the same state share
// that code. A state reads and writes as one line of words, so that a list of them can be kept as an asset.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace Daub {

enum class PaintMode {
    SOLID,
    DEPTH_ONLY,
    // These two leave the depth alone, and ON_TOP does not heed it either.
    BLENDED,
    ON_TOP,
    // Like ON_TOP, for what is opaque throughout.
    COVERING,
};

// What of a texture the machine code depends on: not its size or pixels.
struct TextureKind {
    bool present = false;
    bool singleChannel = false;
    bool mipmaps = false;
    bool repeat = false;
    // Each side on its own.
    bool powerOfTwoWidth = false;
    bool powerOfTwoHeight = false;

    static TextureKind Of(const Texture* texture);
    bool operator==(const TextureKind&) const = default;
};

struct DrawState {
    enum class Program { MESH, FLAT };

    Program program = Program::MESH;
    // The shader's feature bits.
    unsigned features = 0;
    PaintMode mode = PaintMode::SOLID;
    bool additive = false;
    // After the multisampled picture has been resolved.
    bool plainTarget = false;
    TextureKind picture;
    TextureKind field;

    bool operator==(const DrawState&) const = default;
    // For instance "mesh textured+fogged solid sampled picture=rgba+mipmaps+repeat+pow2-width".
    std::string ToText() const;
    // Nothing for a line that is not one, or that names a state no call is drawn in.
    static std::optional<DrawState> Parse(std::string_view line);

private:
    // Whether the features, the textures and the blending go together.
    bool IsConsistent() const;
};

// The lines of a list of states, without its empty lines and its comments, which begin with "#".
std::vector<std::string_view> LinesOfStateList(std::string_view list);

}  // namespace Daub
