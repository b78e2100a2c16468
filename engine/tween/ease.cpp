/*
 * Derives the easing curves from one ease-in formula per family. Evaluate splits the enumeration
 * value into a family and a side; the out form is the ease-in turned about the centre, and the
 * in-out form joins both at half size. The ends are answered before any formula runs, since
 * IN_EXPO, for one, would give 2^-10 at 0.
 */
#include "engine/tween/ease.h"

#include "engine/math/math.h"

namespace Daub {
namespace {

constexpr float ELASTIC_PERIOD = 0.3F;

// After LINEAR, the enumeration lists each family as in, out and in-out.
enum class Family { SINE, QUAD, CUBIC, QUART, QUINT, EXPO, CIRC, BACK, ELASTIC };
enum class Side { IN, OUT, IN_OUT };

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::SINE: return 1 - std::cos(t * PI / 2);
        case Family::QUAD: return t * t;
        case Family::CUBIC: return t * t * t;
        case Family::QUART: return t * t * t * t;
        case Family::QUINT: return t * t * t * t * t;
        case Family::EXPO: return std::exp2(10 * (t - 1));
        case Family::CIRC: return 1 - std::sqrt(1 - t * t);
        case Family::BACK: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::ELASTIC: break;
    }
    // asin takes at most 1, so a smaller amplitude is raised to 1. The phase from asin makes the
    // curve arrive at 1 when t is 1: amplitude * 1 * (1 / amplitude).
    const float amplitude = std::max(overshoot, 1.0F);
    return amplitude * std::exp2(10 * (t - 1)) * std::sin(std::asin(1 / amplitude) - (1 - t) * 2 * PI / ELASTIC_PERIOD);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (ease == Ease::LINEAR || t <= 0 || t >= 1) return Clamp01(t);
    // Relies on Family and Side keeping the order of Ease. IN_OUT_CUBIC is 9, so index 8 gives
    // family 2, CUBIC, and side 2, IN_OUT.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::IN) return EaseIn(family, t, overshoot);
    if (side == Side::OUT) return 1 - EaseIn(family, 1 - t, overshoot);
    return t < 0.5F ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace Daub
