/*
 * Converts colours by way of linear light and XYZ, each taken relative to the white point, and
 * back by the same steps in reverse. Blending is done component by component on the converted
 * values.
 */
#include "game/colors/lab_color.h"

#include <fmt/core.h>

#include "engine/math/math.h"

namespace Daub::GameUtils {
namespace {

constexpr Vec3 D65_WHITE{0.9505F, 1, 1.089F};
// Where the straight part of the lightness curve meets the axis: 16 / 116.
constexpr float CURVE_OFFSET = 0.13793103F;

// Undoes the sRGB curve, as the matrices hold only for linear light: 0.5 becomes about 0.214.
float SrgbToLinear(float channel) {
    return channel > 0.04045F ? std::pow((channel + 0.055F) / 1.055F, 2.4F) : channel / 12.92F;
}

float LinearToSrgb(float channel) {
    // A blend can leave the sRGB range and give a negative channel, which is cut to 0.
    return std::max(channel > 0.0031308F ? 1.055F * std::pow(channel, 1 / 2.4F) - 0.055F : 12.92F * channel, 0.0F);
}

float Compress(float value, float white) {
    const float t = std::clamp(value, 0.0F, white) / white;
    // Near black a straight line replaces the steep cube root; the two meet at about 0.2069.
    return t > 0.008856F ? std::cbrt(t) : 7.787F * t + CURVE_OFFSET;
}

// The inverse of Compress, so its threshold is the value at which Compress changes branch.
float Expand(float t) {
    return t > 0.20689656F ? t * t * t : 3 * 0.04280618F * (t - CURVE_OFFSET);
}

}  // namespace

LABColor LABColor::FromColor(Color color) {
    const Vec3 rgb{SrgbToLinear(color.r), SrgbToLinear(color.g), SrgbToLinear(color.b)};
    const float x = Compress(glm::dot(rgb, {0.4124F, 0.3576F, 0.1805F}), D65_WHITE.x);
    const float y = Compress(glm::dot(rgb, {0.2126F, 0.7152F, 0.0722F}), D65_WHITE.y);
    const float z = Compress(glm::dot(rgb, {0.0193F, 0.1192F, 0.9505F}), D65_WHITE.z);
    // White has x = y = z = 1 and gives 100, 0, 0; greys have a and b near 0.
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

Color LABColor::ToColor(LABColor lab) {
    const float y = (lab.l + 16) / 116;
    const Vec3 xyz = D65_WHITE * Vec3(Expand(y + lab.a / 500), Expand(y), Expand(y - lab.b / 200));
    return {LinearToSrgb(glm::dot(xyz, {3.241F, -1.5374F, -0.4986F})),
            LinearToSrgb(glm::dot(xyz, {-0.9692F, 1.876F, 0.0416F})),
            LinearToSrgb(glm::dot(xyz, {0.0556F, -0.204F, 1.057F})), 1};
}

LABColor LABColor::Lerp(LABColor from, LABColor to, float t) {
    const Vec3 blend = Daub::Lerp(Vec3(from.l, from.a, from.b), Vec3(to.l, to.a, to.b), Clamp01(t));
    return {blend.x, blend.y, blend.z};
}

std::string LABColor::ToString() const {
    return fmt::format("L:{} A:{} B:{}", l, a, b);
}

}  // namespace Daub::GameUtils
