/*
 * Picks random places for scenery in two arcs, one on each side of the maze along z.
 * ScatterDecorations draws a count and asks for one place at a time, passing the places found so
 * far, so each new one is tested against those before it. Positions are world coordinates around
 * the origin, where the maze is centred.
 */
#include "game/maze/decoration_layout.h"

#include <optional>

#include "engine/core/entropy.h"
#include "engine/core/log.h"

namespace Daub {
namespace {

constexpr int MIN_DECORATION_COUNT = 4;
constexpr int MAX_DECORATION_COUNT = 7;
constexpr float MIN_DECORATION_MARGIN = 2;
constexpr float MAX_DECORATION_MARGIN_MAP_SIZE_FACTOR = 0.13333334F;
constexpr float DECORATION_SIZE = 2;
constexpr float DECORATION_SIZE_VARIATION = 0.75F;
constexpr float MIN_DECORATIONS_DISTANCE = 3.025F;
constexpr float DECORATION_ANGLE_RANGE = 120;
constexpr int MAX_TRY_COUNT = 100;

// Where a ray from the centre leaves a rectangle, up to signs.
Vec2 PointOnBounds(Vec2 size, Vec2 direction) {
    // For size 12 by 8 and direction (0.6, 0.8), the ray would meet the side at y = 8, beyond the
    // half height 4, so it leaves through the top at (3, 4).
    const Vec2 half = size * 0.5F;
    const float yAtSide = half.x * direction.y / direction.x;
    return std::abs(yAtSide) < half.y ? Vec2(half.x, yAtSide) : Vec2(half.y * direction.x / direction.y, half.y);
}

Vec3 GetRandomDecorationPosition(Vec2 mapSize) {
    // The arc runs from 30 to 150 degrees, centred on the z axis; the sign then chooses the half,
    // which keeps the left and right of the maze free.
    const float arcAngle = Entropy::Range(0.0F, DECORATION_ANGLE_RANGE) + (180 - DECORATION_ANGLE_RANGE) / 2;
    const float angle = Radians(Entropy::Range(0, 2) == 1 ? arcAngle : -arcAngle);
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // Straight along z from a 12 by 12 maze, the distance lies between 6 + 2 = 8 and 8 + 1.6 =
    // 9.6.
    const float nearest = glm::length(PointOnBounds(mapSize, direction)) + MIN_DECORATION_MARGIN;
    const float spread = glm::dot(mapSize, glm::abs(direction)) * MAX_DECORATION_MARGIN_MAP_SIZE_FACTOR;
    const Vec2 point = direction * Entropy::Range(nearest, nearest + spread);
    return {point.x, GROUND_HEIGHT, point.y};
}

bool IsPositionOccupied(const std::vector<DecorationPlace>& places, Vec3 position) {
    return std::any_of(places.begin(), places.end(), [position](const DecorationPlace& place) {
        return glm::distance(place.position, position) < MIN_DECORATIONS_DISTANCE;
    });
}

std::optional<DecorationPlace> CreateNewDecoration(const std::vector<DecorationPlace>& places, Vec2 mapSize) {
    for (int tries = 0; tries < MAX_TRY_COUNT; ++tries) {
        const Vec3 position = GetRandomDecorationPosition(mapSize);
        if (IsPositionOccupied(places, position)) continue;
        // Varies the scale by up to 37.5 percent either way, from 1.25 to 2.75. The spacing test
        // looks at centres only and ignores it.
        const float variation = Entropy::Range(-DECORATION_SIZE_VARIATION / 2, DECORATION_SIZE_VARIATION / 2);
        return DecorationPlace{position, Entropy::Range(0.0F, 360.0F), DECORATION_SIZE * (1 + variation)};
    }
    Log::Warning("Try count reached");
    return std::nullopt;
}

}  // namespace

std::vector<DecorationPlace> ScatterDecorations(Vec2 mapSize) {
    std::vector<DecorationPlace> places;
    for (int count = Entropy::Range(MIN_DECORATION_COUNT, MAX_DECORATION_COUNT + 1); count > 0; --count) {
        if (const auto place = CreateNewDecoration(places, mapSize)) places.push_back(*place);
    }
    return places;
}

}  // namespace Daub
