// Tells whether a tutorial is running. The first levels teach the game by themselves, so none ever is.
#pragma once

#include "framework/core/events/singleton.h"

namespace Daub {

class Tutorial final : public Component {
public:
    static inline Ref<Tutorial> instance;

    bool IsActive() const { return false; }

private:
    void Awake() override { Singleton::SetInstance(this, instance); }
};

}  // namespace Daub
