// The progress through the level, for whoever shows it. This game measures none; its maze is built by
// EnvirnomentController.
#pragma once

#include "framework/core/events/singleton.h"

namespace Daub {

class EnvironmentController final : public Component {
public:
    static inline Ref<EnvironmentController> instance;

    float GetProgress() const { return 0; }

private:
    void Awake() override { Singleton::SetInstance(this, instance); }
};

}  // namespace Daub
