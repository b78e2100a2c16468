// The trials that `daub-soak` puts the whole game through (docs/testing.md). Each prints its figures, and throws at
// the first fault.
#pragma once

#include <cstdint>
#include <string>

namespace Daub {

// The seed picks the settings, the screen's size and the saves, as well as every move.
void PlayAtRandom(uint32_t seed, int64_t frames);

void KillWhileSaving(uint32_t seed, int64_t kills);
void KillWhileSavingToFullDisk(uint32_t seed, int64_t kills);
// While the app is paused in a bonus level.
void KillWhilePausedInABonusLevel(uint32_t seed, int64_t kills);
void KillWhileSpinning(uint32_t seed, int64_t kills);

// Of all the lengths of all the files, every `stride`th, beginning with the one at `first`.
void CutSaves(uint32_t first, int64_t stride);
void ScrambleSaves(uint32_t seed, int64_t rounds);

// One folder of first inputs for each fuzzer.
void WriteFuzzSeeds(const std::string& folder);

}  // namespace Daub
