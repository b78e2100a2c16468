// A small synthesiser. A signal starts as a tone or as noise, is shaped, filtered and mixed with others, and ends as a
// clip. Times are in seconds and frequencies in hertz; the same recipe always gives the same samples.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace Daub {

// A frequency that slides from one value to another over a signal's length, evenly in pitch.
struct Glide {
    Glide(float steady) : from(steady), to(steady) {}
    Glide(float from, float to) : from(from), to(to) {}

    float from;
    float to;
};

enum class Wave { SINE, TRIANGLE };
enum class Pass { LOW, BAND, HIGH };

class Signal {
public:
    static Signal Tone(Wave wave, Glide frequency, float duration);
    static Signal Noise(float duration, unsigned seed);

    // The envelope of something struck: rises within `attack`, then dies away by the signal's end.
    Signal& Strike(float attack);
    // The envelope of something passing by: rises until `peakTime` and sinks again by the signal's end.
    Signal& Swell(float peakTime);
    // A `resonance` of 0.7 is flat; more than that rings at the cutoff.
    Signal& Filter(Pass pass, Glide cutoff, float resonance = 0.7F);
    // Mixes `other` in from `startTime` on, and grows to hold it.
    Signal& Add(const Signal& other, float startTime = 0, float gain = 1);
    // Repeats the signal twice, `delay` apart, each time `gain` as strong.
    Signal& Echo(float delay, float gain);

    // The finished sound: silent at both ends and at `loudness`, or as near to it as its peaks allow.
    AudioClip ToClip(float loudness) const;

private:
    std::vector<float> samples;

    friend float MeasureLoudness(const AudioClip& clip);
};

// The level of a clip's loudest moment in decibels below full scale. Deep bass counts for little, as it does for the
// ear and for small speakers.
float MeasureLoudness(const AudioClip& clip);

}  // namespace Daub
