// What analytics needs to know from the game itself.
#pragma once

#include <string>

#include "framework/core/events/singleton.h"

namespace Daub {

class AnalyticsExtensionsBase : public Component {
public:
    static inline Ref<AnalyticsExtensionsBase> instance;

    // The name under which the loaded level is reported.
    virtual std::string GetCurrentLevelId() = 0;

protected:
    void Awake() override { Singleton::SetInstance(this, instance); }
};

}  // namespace Daub
