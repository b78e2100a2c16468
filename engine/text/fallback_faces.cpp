#include "engine/text/fallback_faces.h"

#include <array>
#include <span>

#include <fontconfig/fontconfig.h>

namespace Daub {
namespace {

// Comfortaa is as round as the game's typeface and has Greek and Cyrillic; Noto covers Chinese, Japanese and Korean.
// Whatever else the machine has follows in the order its own configuration gives.
constexpr std::array PREFERRED_FAMILIES{"Comfortaa", "Noto Sans CJK JP", "Noto Sans"};

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

bool Holds(FcPattern* face, uint32_t character) {
    FcBool flag = FcFalse;
    // A face without outlines cannot give a distance field, and a colour face gives pictures instead of shapes.
    if (FcPatternGetBool(face, FC_OUTLINE, 0, &flag) != FcResultMatch || !flag) return false;
    if (FcPatternGetBool(face, FC_COLOR, 0, &flag) == FcResultMatch && flag) return false;
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

}  // namespace

struct FallbackFaces::Ranking {
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Owned<FcFontSet, FcFontSetDestroy> faces;

    Ranking() {
        if (!config) return;
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
        for (const char* family : PREFERRED_FAMILIES) {
            FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        }
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        faces.reset(FcFontSort(config.get(), wanted.get(), FcFalse, nullptr, &result));
    }
};

FallbackFaces::FallbackFaces() = default;

FallbackFaces::~FallbackFaces() = default;

std::optional<FallbackFaces::FaceFile> FallbackFaces::Find(uint32_t character) {
    if (!ranking) ranking = std::make_unique<Ranking>();
    if (!ranking->faces) return std::nullopt;
    for (FcPattern* face : std::span(ranking->faces->fonts, ranking->faces->nfont)) {
        FcChar8* path = nullptr;
        if (!Holds(face, character) || FcPatternGetString(face, FC_FILE, 0, &path) != FcResultMatch) continue;
        int index = 0;
        FcPatternGetInteger(face, FC_INDEX, 0, &index);
        return FaceFile{reinterpret_cast<const char*>(path), index};
    }
    return std::nullopt;
}

}  // namespace Daub
