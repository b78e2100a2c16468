// The framework's own events. Each feature declares its events in a header of its own, in the same way.
#pragma once

#include "framework/core/events/game_event.h"

namespace Daub {

namespace Events::Core {
// A level is about to start; Init follows at the end of the same frame.
struct PreInit : IGameEvent {};
// Every component builds its state for the new level.
struct Init : IGameEvent {};
// The finished level is torn down, before the PreInit of a soft restart.
struct End : IGameEvent {};
// Once a frame.
struct PreUpdate : IGameEvent {};
struct SessionStart : IGameEvent {};
}  // namespace Events::Core

namespace Events::Progression {
struct Start : IGameEvent {};

struct Win : IGameEvent {
    Win(int reward, bool perfect, int perfectReward) : reward(reward), perfect(perfect), perfectReward(perfectReward) {}

    int reward;
    bool perfect;
    int perfectReward;
};

struct Fail : IGameEvent {
    Fail(int progressPercent, bool canRevive) : progressPercent(progressPercent), canRevive(canRevive) {}

    int progressPercent;
    bool canRevive;
};
}  // namespace Events::Progression

namespace Events::UI {
// A full-screen UI hides the 3D world, or no longer does.
struct WorldOccluded : IGameEvent {};
struct WorldNoLongerOccluded : IGameEvent {};
// One flying gem has reached the counter.
struct GemParticleAbsorbed : IGameEvent {};
}  // namespace Events::UI

namespace Events::Monetization {
struct RewardedAdStarted : IGameEvent {};
}  // namespace Events::Monetization

namespace Events::DataStorage {
// The cloud's data has replaced the local state, so the owners of save files load them again.
struct CloudSaveLoaded : IGameEvent {};
}  // namespace Events::DataStorage

namespace Events::Analytics {
struct RemoteConfigReceived : IGameEvent {};
}  // namespace Events::Analytics

struct PaletteChanged : IGameEvent {};

}  // namespace Daub
