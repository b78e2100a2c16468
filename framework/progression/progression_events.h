// The events of the level flow, the gem wallet and the score. Start, Win and Fail are among the core's events.
#pragma once

#include "engine/math/math.h"
#include "framework/core/events/events.h"
#include "framework/progression/level_type.h"

namespace Daub::Events::Progression {

// Once at every level start. The number is the maze's in the catalogue, from 1.
struct LoadLevel : IGameEvent {
    LoadLevel(LevelType type, int number) : levelType(type), levelNumber(number) {}
    LevelType levelType;
    int levelNumber;
};

// Asks the game to finish the current level as won.
struct SkipLevel : IGameEvent {};
// A failed level goes on with a second chance.
struct Revive : IGameEvent {};
// The player asked to play the level again from its start.
struct Restart : IGameEvent {};

struct LevelProgressChanged : IGameEvent {
    explicit LevelProgressChanged(float fraction) : progress(fraction) {}
    float progress;
};

struct AddGems : IGameEvent {
    explicit AddGems(int gems) : count(gems) {}
    int count;
};

struct SpendGems : IGameEvent {
    explicit SpendGems(int gems) : count(gems) {}
    int count;
};

struct GemCountChanged : IGameEvent {
    explicit GemCountChanged(int balance) : gemCount(balance) {}
    int gemCount;
};

// Points before the multiplier.
struct AddScore : IGameEvent {
    explicit AddScore(int points) : count(points) {}
    int count;
};

struct ScoreChanged : IGameEvent {
    explicit ScoreChanged(int total) : score(total) {}
    int score;
};

}  // namespace Daub::Events::Progression

namespace Daub::Events::UI {

// Asks for gems that fly from a point to the gem counter.
struct AddGemParticlesWorld : IGameEvent {
    AddGemParticlesWorld(Vec3 from, int particles) : position(from), particleCount(particles) {}
    Vec3 position;
    int particleCount;
};

}  // namespace Daub::Events::UI
