// The frame clock. Scaled time follows the time scale; unscaled time is real time, counted frame by frame.
#pragma once

#include <cstdint>

namespace Daub::Time {

inline constexpr double FIXED_STEP = 0.02;

float Delta();
float UnscaledDelta();
// Seconds since the run began.
double Now();
double UnscaledNow();
int64_t Frame();

float Scale();
void SetScale(float scale);

// Begins the next frame. For the Engine.
void Advance(double realSeconds);

}  // namespace Daub::Time
