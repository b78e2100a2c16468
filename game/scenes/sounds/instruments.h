// The few toy instruments that all the game's sounds are played on, and the one scale they are tuned to. The scale is
// C major pentatonic, so sounds that overlap never clash.
#pragma once

#include "engine/audio/signal.h"

namespace Daub::Instruments {

constexpr float C3 = 130.81F, G3 = 196.00F;
constexpr float C4 = 2 * C3, E4 = 329.63F, G4 = 2 * G3;
constexpr float C5 = 2 * C4, D5 = 587.33F, E5 = 2 * E4, G5 = 2 * G4, A5 = 880.00F;
constexpr float C6 = 2 * C5, D6 = 2 * D5, E6 = 2 * E5, G6 = 2 * G5, A6 = 2 * A5;
constexpr float C7 = 2 * C6, D7 = 2 * D6, E7 = 2 * E6, G7 = 2 * G6;

// A wooden bar under a soft mallet.
Signal Mallet(float note, float duration);
// A tapped glass.
Signal Glass(float note, float duration);
// A mellow held note to lie under the struck ones.
Signal Pad(float note, float duration);
// A round pop whose pitch slides: a bubble when it rises, a thud when it falls.
Signal Pop(Glide pitch, float duration);
// A tiny hard tap with its weight around `frequency`.
Signal Tick(float frequency, float duration);
// Air rushing by, loudest at `peakTime`.
Signal Air(Glide colour, float duration, float peakTime);

}  // namespace Daub::Instruments
