// A colour in CIE L*a*b* space (D65 white), in which a blend between two colours looks even to the eye.
#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"

namespace Daub::GameUtils {

struct LABColor {
    float l = 0;
    float a = 0;
    float b = 0;

    LABColor() = default;
    LABColor(float lightness, float greenRed, float blueYellow) : l(lightness), a(greenRed), b(blueYellow) {}
    explicit LABColor(Color color) : LABColor(FromColor(color)) {}

    // Alpha is ignored on the way in and 1 on the way out. A channel may come out above 1.
    static LABColor FromColor(Color color);
    static Color ToColor(LABColor lab);
    Color ToColor() const { return ToColor(*this); }
    // `t` is clamped.
    static LABColor Lerp(LABColor from, LABColor to, float t);

    std::string ToString() const;
    bool operator==(const LABColor&) const = default;
};

}  // namespace Daub::GameUtils

template <>
struct std::hash<Daub::GameUtils::LABColor> {
    size_t operator()(const Daub::GameUtils::LABColor& color) const {
        const std::hash<float> hashOf;
        return hashOf(color.l) ^ hashOf(color.a) ^ hashOf(color.b);
    }
};
