/*
 * Turns draw states into lines of text and back, and reads a texture's kind off the texture. A
 * line has four words, for program, features, mode and target, followed by the textures as
 * "picture=" and "field=". Parsing is strict: an unknown or repeated word, or a combination that
 * IsConsistent refuses, yields nothing instead of a partly filled state.
 */
#include "engine/render/pipeline/draw_state.h"

#include <array>
#include <bit>
#include <utility>

#include "engine/core/split.h"
#include "engine/render/pipeline/shader_library.h"

namespace Daub {
namespace {

// Writing follows the order of this table, while parsing takes the names in any order.
constexpr std::array<std::pair<unsigned, std::string_view>, 4> FEATURES{{
    {Shader::TEXTURED, "textured"},
    {Shader::SHINY, "shiny"},
    {Shader::FOGGED, "fogged"},
    {Shader::DISTANCE_FIELD, "field"},
}};
// Indexed by PaintMode in both directions, so the names must stand in the order of the
// enumerators.
constexpr std::array<std::string_view, 5> MODES{"solid", "depth-only", "blended", "on-top", "covering"};
constexpr std::string_view ADDITIVE = "+additive";
constexpr std::string_view NO_FEATURES = "none";

// The words here are spelled out again in ParseKind, and the two must change together.
std::string ToText(const TextureKind& kind) {
    std::string text = kind.singleChannel ? "single" : "rgba";
    if (kind.mipmaps) text += "+mipmaps";
    if (kind.repeat) text += "+repeat";
    if (kind.powerOfTwoWidth) text += "+pow2-width";
    if (kind.powerOfTwoHeight) text += "+pow2-height";
    return text;
}

std::optional<TextureKind> ParseKind(std::string_view text) {
    const std::vector<std::string_view> words = Split(text, '+');
    if (words.empty() || (words[0] != "rgba" && words[0] != "single")) return std::nullopt;
    TextureKind kind{.present = true, .singleChannel = words[0] == "single"};
    for (size_t i = 1; i < words.size(); ++i) {
        bool* flag = words[i] == "mipmaps"       ? &kind.mipmaps
                     : words[i] == "repeat"      ? &kind.repeat
                     : words[i] == "pow2-width"  ? &kind.powerOfTwoWidth
                     : words[i] == "pow2-height" ? &kind.powerOfTwoHeight
                                                 : nullptr;
        // Null means an unknown word and a set flag a repeated one, so "rgba+repeat+repeat" is
        // refused.
        if (!flag || *flag) return std::nullopt;
        *flag = true;
    }
    return kind;
}

// "none" stands only by itself: in "none+shiny" it is looked up as a feature, not found, and the
// whole text refused.
std::optional<unsigned> ParseFeatures(std::string_view text) {
    if (text == NO_FEATURES) return 0U;
    unsigned features = 0;
    for (const std::string_view word : Split(text, '+')) {
        const auto* known = std::ranges::find(FEATURES, word, &std::pair<unsigned, std::string_view>::second);
        if (known == FEATURES.end() || (features & known->first) != 0) return std::nullopt;
        features |= known->first;
    }
    return features;
}

}  // namespace

// The results are views into the list, whose text must outlive them. Only a "#" at the very start
// of a line makes it a comment.
std::vector<std::string_view> LinesOfStateList(std::string_view list) {
    std::vector<std::string_view> lines = Split(list, '\n');
    std::erase_if(lines, [](std::string_view line) { return line.starts_with('#'); });
    return lines;
}

// No texture gives a kind with present unset. A texture of 256 by 100 has the power-of-two flag
// for its width but not for its height.
TextureKind TextureKind::Of(const Texture* texture) {
    if (!texture) return {};
    return {.present = true,
            .singleChannel = texture->format == Texture::Format::SINGLE_CHANNEL,
            .mipmaps = texture->mipmaps,
            .repeat = texture->repeat,
            .powerOfTwoWidth = std::has_single_bit(static_cast<unsigned>(texture->size.x)),
            .powerOfTwoHeight = std::has_single_bit(static_cast<unsigned>(texture->size.y))};
}

std::string DrawState::ToText() const {
    std::string text = program == Program::MESH ? "mesh " : "flat ";
    std::string names;
    for (const auto& [bit, name] : FEATURES) {
        if ((features & bit) != 0) names += (names.empty() ? "" : "+") + std::string(name);
    }
    text += (names.empty() ? std::string(NO_FEATURES) : names) + ' ';
    text += MODES[static_cast<size_t>(mode)];
    if (additive) text += ADDITIVE;
    text += plainTarget ? " plain" : " sampled";
    if (picture.present) text += " picture=" + Daub::ToText(picture);
    if (field.present) text += " field=" + Daub::ToText(field);
    return text;
}

// For example, "mesh shiny solid+additive plain" gives a mesh with the one feature, mode SOLID,
// additive set, the plain target and no textures.
std::optional<DrawState> DrawState::Parse(std::string_view line) {
    const std::vector<std::string_view> words = Split(line, ' ');
    if (words.size() < 4 || (words[0] != "mesh" && words[0] != "flat")) return std::nullopt;
    DrawState state{.program = words[0] == "mesh" ? Program::MESH : Program::FLAT};

    const std::optional<unsigned> features = ParseFeatures(words[1]);
    if (!features) return std::nullopt;
    state.features = *features;

    std::string_view mode = words[2];
    state.additive = mode.ends_with(ADDITIVE);
    // The suffix has to go before the lookup, since MODES holds the bare names.
    if (state.additive) mode.remove_suffix(ADDITIVE.size());
    const auto* known = std::ranges::find(MODES, mode);
    if (known == MODES.end()) return std::nullopt;
    state.mode = static_cast<PaintMode>(known - MODES.begin());

    if (words[3] != "sampled" && words[3] != "plain") return std::nullopt;
    state.plainTarget = words[3] == "plain";

    for (size_t i = 4; i < words.size(); ++i) {
        const size_t equals = words[i].find('=');
        const std::string_view name = words[i].substr(0, equals);
        TextureKind* slot = name == "picture" ? &state.picture : name == "field" ? &state.field : nullptr;
        // A word without "=" is taken whole as the name, so a bare "picture" finds its slot and is
        // refused only by the last test. A slot already filled means that the texture is named
        // twice.
        if (!slot || slot->present || equals == std::string_view::npos) return std::nullopt;
        const std::optional<TextureKind> kind = ParseKind(words[i].substr(equals + 1));
        if (!kind) return std::nullopt;
        *slot = *kind;
    }
    return state.IsConsistent() ? std::optional(state) : std::nullopt;
}

// A texture must be present exactly when its feature is set, so "flat textured blended sampled" is
// refused for want of a picture. Only meshes may be shiny, fogged or additive, and only flat
// triangles may have a distance field; additive triangles are told by the alpha of their vertices
// instead.
bool DrawState::IsConsistent() const {
    const bool mesh = program == Program::MESH;
    const unsigned allowed =
        mesh ? Shader::TEXTURED | Shader::SHINY | Shader::FOGGED : Shader::TEXTURED | Shader::DISTANCE_FIELD;
    const auto has = [this](unsigned feature) { return (features & feature) != 0; };
    return (features & ~allowed) == 0 && has(Shader::TEXTURED) == picture.present &&
           has(Shader::DISTANCE_FIELD) == field.present && (mesh || !additive);
}

}  // namespace Daub
