#include "game/scenes/sounds/instruments.h"

#include <initializer_list>

namespace Daub::Instruments {
namespace {

// One mode of a struck body, relative to the note's frequency, strength and duration.
struct Partial {
    float ratio;
    float gain;
    float life;
};

constexpr float HIGHEST_PARTIAL = 9000;  // anything above only sounds shrill
constexpr float STRIKE_ATTACK = 0.002F;

Signal Struck(float note, float duration, std::initializer_list<Partial> partials) {
    Signal body;
    for (const auto& [ratio, gain, life] : partials) {
        if (note * ratio > HIGHEST_PARTIAL) continue;
        body.Add(Signal::Tone(Wave::SINE, note * ratio, duration * life).Strike(STRIKE_ATTACK), 0, gain);
    }
    return body;
}

}  // namespace

Signal Mallet(float note, float duration) {
    return Struck(note, duration, {{1, 1, 1}, {2, 0.18F, 0.6F}, {4, 0.22F, 0.25F}});
}

// The second partial is a shade sharp, and shimmers as it beats against the first.
Signal Glass(float note, float duration) {
    return Struck(note, duration, {{1, 0.8F, 1}, {1.003F, 0.2F, 1}, {2, 0.22F, 0.6F}, {2.76F, 0.12F, 0.3F}});
}

Signal Pad(float note, float duration) {
    return Signal::Tone(Wave::TRIANGLE, note, duration).Filter(Pass::LOW, {6 * note, 2 * note}).Swell(0.04F);
}

Signal Pop(Glide pitch, float duration) {
    return Signal::Tone(Wave::SINE, pitch, duration).Strike(STRIKE_ATTACK);
}

Signal Tick(float frequency, float duration) {
    const auto seed = static_cast<unsigned>(frequency);
    return Signal::Noise(duration, seed)
        .Filter(Pass::BAND, frequency, 2.5F)
        .Filter(Pass::LOW, 2 * frequency)
        .Strike(0.0005F);
}

Signal Air(Glide colour, float duration, float peakTime) {
    const auto seed = static_cast<unsigned>(colour.from);
    return Signal::Noise(duration, seed)
        .Filter(Pass::BAND, colour, 1.8F)
        .Filter(Pass::LOW, {2 * colour.from, 2 * colour.to})
        .Swell(peakTime);
}

}  // namespace Daub::Instruments
