#include "game/scenes/sounds/sounds.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/core/run_state.h"
#include "game/scenes/sounds/instruments.h"

namespace Daub {
namespace {

using namespace Instruments;

// The notes one after another, `gap` seconds apart, each ringing for `ring` seconds.
Signal Arpeggio(Signal (*instrument)(float, float), std::initializer_list<float> notes, float gap, float ring) {
    Signal run;
    float time = 0;
    for (const float note : notes) {
        run.Add(instrument(note, ring), time);
        time += gap;
    }
    return run;
}

Signal Click() {
    return Pop({G5, D6}, 0.09F).Add(Mallet(G4, 0.07F), 0, 0.4F).Add(Tick(2400, 0.015F), 0, 0.6F);
}

Signal Whoosh() {
    return Air({420, 1900}, 0.2F, 0.045F).Add(Signal::Tone(Wave::SINE, {C4, C5}, 0.16F).Swell(0.04F), 0, 0.05F);
}

// The knock an octave up and the wet splash carry the thud on speakers that have no bass.
Signal Thud() {
    return Pop({G3, C3 / 2}, 0.2F)
        .Add(Pop({G4, G3}, 0.11F), 0, 0.55F)
        .Add(Tick(900, 0.04F), 0, 1.2F)
        .Add(Air({1800, 700}, 0.1F, 0.012F), 0.005F, 0.3F);
}

// Plays up to thirty times a second at a rising pitch, so it is one short plain note.
Signal GemPing() {
    return Glass(C6, 0.24F).Add(Glass(G6, 0.12F), 0, 0.2F);
}

Signal Win() {
    constexpr float CHORD_TIME = 0.36F;
    return Arpeggio(Mallet, {C5, E5, G5, A5}, CHORD_TIME / 4, 0.45F)
        .Add(Mallet(C6, 1.0F), CHORD_TIME, 1.1F)
        .Add(Arpeggio(Pad, {C4, G4, E5}, 0, 0.9F), CHORD_TIME, 0.22F)
        .Add(Arpeggio(Glass, {E6, G6, C7}, 0.06F, 0.7F), CHORD_TIME + 0.06F, 0.3F)
        .Echo(0.135F, 0.2F);
}

Signal ConfettiBurst() {
    Signal burst = Pop({G4, C3}, 0.12F).Add(Tick(1500, 0.07F), 0, 2).Add(Air({3600, 1800}, 0.55F, 0.02F), 0, 0.4F);
    // The paper patters down ever more thinly.
    float time = 0.07F;
    float gain = 0.9F;
    for (const float colour : {3100.0F, 4200.0F, 2600.0F, 3700.0F, 4600.0F, 2900.0F, 4000.0F, 3300.0F, 4400.0F}) {
        burst.Add(Tick(colour, 0.03F), time, gain);
        time *= 1.28F;
        gain *= 0.84F;
    }
    return burst;
}

Signal KeyPickup() {
    return Arpeggio(Glass, {G5, D6, G6}, 0.055F, 0.45F).Add(Air({1200, 3600}, 0.3F, 0.12F), 0, 0.25F).Echo(0.11F, 0.2F);
}

// Answers the pickup: the key lands in its counter, on the scale's home note.
Signal KeyCollect() {
    return Mallet(G5, 0.16F).Add(Tick(3200, 0.02F)).Add(Mallet(C6, 0.4F), 0.07F).Add(Glass(C7, 0.45F), 0.07F, 0.35F);
}

// The wards click by while the key turns, and the bolt drops as it stops.
Signal KeyTurn() {
    constexpr float TURN_TIME = 0.15F;
    return Arpeggio(Tick, {1900, 2300, 2800}, 0.042F, 0.035F)
        .Add(Arpeggio(Mallet, {C6, D6, E6}, 0.042F, 0.05F), 0, 0.16F)
        .Add(Tick(1300, 0.06F), TURN_TIME, 1.4F)
        .Add(Mallet(G4, 0.16F), TURN_TIME, 0.5F)
        .Add(Glass(G6, 0.2F), TURN_TIME, 0.1F);
}

// A chest's sounds begin while it still shakes, and bloom as its prize appears.
constexpr float PRIZE_TIME = 0.3F;

Signal LidOpening() {
    return Signal().Add(Air({500, 2600}, 0.42F, 0.26F), 0, 0.7F).Add(Pop({C4, C5}, 0.16F), 0.1F, 0.7F);
}

Signal GemPrize() {
    return LidOpening()
        .Add(Mallet(C5, 0.5F), PRIZE_TIME, 0.6F)
        .Add(Arpeggio(Glass, {G5, C6, E6, G6}, 0.05F, 0.55F), PRIZE_TIME - 0.05F, 0.7F)
        .Echo(0.12F, 0.18F);
}

Signal SpecialPrize() {
    return LidOpening()
        .Add(Arpeggio(Mallet, {G4, C5, D5, E5, G5, A5}, PRIZE_TIME / 6, 0.3F), 0, 0.6F)
        .Add(Arpeggio(Mallet, {C6, E6}, 0.015F, 1.1F), PRIZE_TIME, 0.7F)
        .Add(Arpeggio(Pad, {C4, G4, E5, G5}, 0, 1.2F), PRIZE_TIME, 0.22F)
        .Add(Arpeggio(Glass, {G6, C7, A6, D7, C7, E7, G7}, 0.075F, 0.6F), PRIZE_TIME + 0.1F, 0.22F)
        .Echo(0.15F, 0.22F);
}

// In decibels. What is heard at every move or touch stays a little behind the rewards.
constexpr float REWARD = -13;
constexpr float FEEDBACK = -16;
constexpr float BACKGROUND = -19;

struct Recipe {
    std::string_view name;
    Signal (*make)();
    float loudness;
};

constexpr Recipe RECIPES[] = {
    {"click", Click, FEEDBACK},
    {"transition", Whoosh, BACKGROUND},
    {"kick", Thud, FEEDBACK},
    {"gem-pickup", GemPing, FEEDBACK},
    {"win", Win, REWARD},
    {"confetti-burst", ConfettiBurst, FEEDBACK},
    {"key-pickup", KeyPickup, REWARD},
    {"key-collect", KeyCollect, REWARD},
    {"key", KeyTurn, FEEDBACK},
    {"gem", GemPrize, REWARD},
    {"special", SpecialPrize, REWARD},
};

struct MadeSounds {
    std::array<AudioClipPtr, std::size(RECIPES)> clips;
};

}  // namespace

AudioClipPtr SoundClip(std::string_view name) {
    for (size_t i = 0; i < std::size(RECIPES); ++i) {
        const Recipe& recipe = RECIPES[i];
        if (recipe.name != name) continue;
        AudioClipPtr& clip = RunState<MadeSounds>().clips[i];
        if (!clip) clip = std::make_shared<AudioClip>(recipe.make().ToClip(recipe.loudness));
        return clip;
    }
    throw std::invalid_argument("There is no sound named \"" + std::string(name) + "\"");
}

std::vector<std::string_view> SoundNames() {
    std::vector<std::string_view> names;
    for (const Recipe& recipe : RECIPES) names.push_back(recipe.name);
    return names;
}

}  // namespace Daub
