/*
 * Builds sounds as plain arrays of samples. Tone and Noise make the samples, and the shaping
 * methods change them in place and return the same signal, so calls chain and their order matters:
 * a filter after an envelope also smooths the envelope's edges. ToClip works on a copy, which it
 * filters, fades and scales to a loudness that MeasureLoudness finds.
 */
#include "engine/audio/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/decibels.h"

namespace Daub {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float RATE = AudioClip::SAMPLE_RATE;

constexpr float STRIKE_FALL = 55;  // decibels from a strike to its end
constexpr float RUMBLE_CUTOFF = 30;
constexpr float FADE_IN = 0.001F;
constexpr float FADE_OUT = 0.01F;
constexpr float PEAK_CEILING = 0.9F;
constexpr float LOUDNESS_WINDOW = 0.05F;
constexpr float LOUDNESS_BASS_CUTOFF = 150;

size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(seconds * RATE));
}

// Rises smoothly from 0 to 1 over `length` samples and stays there.
float Rise(size_t index, size_t length) {
    if (index >= length) return 1;
    return 0.5F - 0.5F * std::cos(PI * static_cast<float>(index) / static_cast<float>(length));
}

// What a value is multiplied by at every sample to change by `ratio` over `count` samples.
double StepFactor(double ratio, size_t count) {
    // An empty signal counts as one sample, which avoids a division by zero.
    return std::pow(ratio, 1.0 / static_cast<double>(std::max<size_t>(count, 1)));
}

float WaveAt(Wave wave, float phase) {
    if (wave == Wave::SINE) return std::sin(2 * PI * phase);
    // Shifts the phase by a quarter so that the triangle starts at zero and rises, like the sine:
    // phase 0 gives 0, 0.25 gives 1 and 0.75 gives -1.
    const float sinceTrough = phase < 0.75F ? phase + 0.25F : phase - 0.75F;
    return 1 - 4 * std::abs(sinceTrough - 0.5F);
}

}  // namespace

Signal Signal::Tone(Wave wave, Glide frequency, float duration) {
    Signal tone;
    tone.samples.resize(ToSamples(duration));
    // Multiplying the step by a constant makes the slide even in pitch: from 110 to 220 Hz, half
    // of the samples bring it to about 156 Hz, not 165.
    const double slide = StepFactor(frequency.to / frequency.from, tone.samples.size());
    double step = frequency.from / RATE;
    double phase = 0;
    for (float& sample : tone.samples) {
        sample = WaveAt(wave, static_cast<float>(phase));
        phase += step;
        // One subtraction is enough as long as the frequency stays below the sample rate. Keeping
        // the phase small also keeps its precision in long tones.
        if (phase >= 1) phase -= 1;
        step *= slide;
    }
    return tone;
}

Signal Signal::Noise(float duration, unsigned seed) {
    Signal noise;
    noise.samples.resize(ToSamples(duration));
    // The generator's raw output is fixed by the C++ standard, while the results of the library's
    // distributions may differ between implementations.
    std::mt19937 generator(seed);
    for (float& sample : noise.samples) {
        sample = 2 * static_cast<float>(generator()) / static_cast<float>(std::mt19937::max()) - 1;
    }
    return noise;
}

Signal& Signal::Strike(float attack) {
    // The decay spans the whole signal, so a longer signal dies away more slowly. It already runs
    // during the attack.
    const double decay = StepFactor(DecibelsToGain(-STRIKE_FALL), samples.size());
    const size_t attackLength = ToSamples(attack);
    double level = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= Rise(i, attackLength) * static_cast<float>(level);
        level *= decay;
    }
    return *this;
}

Signal& Signal::Swell(float peakTime) {
    // The limit keeps the subtraction below from wrapping around when the peak lies beyond the
    // end.
    const size_t peak = std::min(ToSamples(peakTime), samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Counts from the end, so the last sample has index 0 and comes out silent. Squaring makes
        // the sound sink faster at first than it rose.
        const float sinking = Rise(samples.size() - 1 - i, samples.size() - peak);
        samples[i] *= Rise(i, peak) * sinking * sinking;
    }
    return *this;
}

// A state-variable filter with trapezoidal integrators, which stays stable while its cutoff moves.
Signal& Signal::Filter(Pass pass, Glide cutoff, float resonance) {
    const double slide = StepFactor(cutoff.to / cutoff.from, samples.size());
    const double damping = 1.0 / resonance;
    // The tangent makes up for the way the integrators bend frequencies. It needs a cutoff below
    // half the sample rate.
    double warped = std::tan(PI * cutoff.from / RATE);
    double frequency = cutoff.from;
    double bandState = 0;
    double lowState = 0;
    for (float& sample : samples) {
        const double high = (sample - (damping + warped) * bandState - lowState) / (1 + warped * (damping + warped));
        const double band = warped * high + bandState;
        const double low = warped * band + lowState;
        bandState = warped * high + band;
        lowState = warped * band + low;
        // The band output peaks at 1 / damping, so multiplying by the damping keeps the level at
        // the cutoff unchanged whatever the resonance.
        sample = static_cast<float>(pass == Pass::LOW ? low : pass == Pass::BAND ? band * damping : high);
        if (cutoff.from != cutoff.to) {
            frequency *= slide;
            warped = std::tan(PI * frequency / RATE);
        }
    }
    return *this;
}

Signal& Signal::Add(const Signal& other, float startTime, float gain) {
    const size_t start = ToSamples(startTime);
    const size_t count = other.samples.size();
    samples.resize(std::max(samples.size(), start + count));
    for (size_t i = 0; i < count; ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Echo(float delay, float gain) {
    // Both repeats need the untouched signal, since the first Add changes the samples. With a
    // delay of 0.2 and a gain of 0.5 they come at 0.2 s with 0.5 and at 0.4 s with 0.25.
    const Signal dry = *this;
    return Add(dry, delay, gain).Add(dry, 2 * delay, gain * gain);
}

AudioClip Signal::ToClip(float loudness) const {
    AudioClip clip{Signal(*this).Filter(Pass::HIGH, RUMBLE_CUTOFF).samples};
    const size_t count = clip.samples.size();
    const size_t fadeIn = ToSamples(FADE_IN);
    const size_t fadeOut = ToSamples(FADE_OUT);
    float peak = 0;
    for (size_t i = 0; i < count; ++i) {
        clip.samples[i] *= Rise(i, fadeIn) * Rise(count - 1 - i, fadeOut);
        peak = std::max(peak, std::abs(clip.samples[i]));
    }
    // A silent or empty clip has no level to raise, and the division by the peak below would fail.
    if (peak == 0) return clip;

    // The smaller factor wins. A clip measured at -20 dB with a peak of 0.6 would need about 2 to
    // reach -14 dB, but the ceiling allows only 1.5.
    const float gain = std::min(DecibelsToGain(loudness - MeasureLoudness(clip)), PEAK_CEILING / peak);
    for (float& sample : clip.samples) sample *= gain;
    return clip;
}

float MeasureLoudness(const AudioClip& clip) {
    Signal weighted;
    weighted.samples = clip.samples;
    const std::vector<float>& heard = weighted.Filter(Pass::HIGH, LOUDNESS_BASS_CUTOFF).samples;
    const size_t window = ToSamples(LOUDNESS_WINDOW);
    double energy = 0;
    double highest = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // Drops the sample that leaves the window, so the sum covers at most one window and each
        // step costs the same.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        highest = std::max(highest, energy);
    }
    // Divides by the full window even for a shorter clip, so a sound that lasts half a window
    // measures 3 dB lower than a steady one.
    return GainToDecibels(static_cast<float>(std::sqrt(highest / static_cast<double>(window))));
}

}  // namespace Daub
