// The events of the keys that open the chest room.
#pragma once

#include "framework/core/events/events.h"

namespace Daub::Events::ChestRoom {

struct AddKey : IGameEvent {};
struct ConsumeKey : IGameEvent {};
struct RefillKey : IGameEvent {};

struct KeyCountChanged : IGameEvent {
    explicit KeyCountChanged(int count) : keyCount(count) {}
    int keyCount;
};

}  // namespace Daub::Events::ChestRoom
