// Finds, among the typefaces installed on the machine, one that can draw a character which the game's own typeface
// lacks. Which faces a machine has differs, so nothing is read until the first question; the faces are then ranked
// once, those closest to the game's rounded bold look first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Daub {

class FallbackFaces {
public:
    struct FaceFile {
        std::string path;
        // Within a file that holds several faces.
        int index = 0;

        bool operator==(const FaceFile&) const = default;
    };

    FallbackFaces();
    ~FallbackFaces();
    FallbackFaces(const FallbackFaces&) = delete;
    FallbackFaces& operator=(const FallbackFaces&) = delete;

    // The best ranked face that has an outline for the character, or nothing when no face on the machine has.
    std::optional<FaceFile> Find(uint32_t character);

private:
    struct Ranking;

    std::unique_ptr<Ranking> ranking;
};

}  // namespace Daub
