// Conversions between levels in decibels and the factors that samples are multiplied by.
#pragma once

#include <cmath>

namespace Daub {

// A level at or below this one is no sound at all.
constexpr float SILENT_DECIBELS = -80.0F;

inline float DecibelsToGain(float decibels) {
    return decibels <= SILENT_DECIBELS ? 0.0F : std::pow(10.0F, decibels / 20.0F);
}

inline float GainToDecibels(float gain) {
    return std::fmax(20.0F * std::log10(gain), SILENT_DECIBELS);
}

}  // namespace Daub
