// Announces the arrival of remote configuration values, though never before the managers have loaded.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Daub {

class RemoteConfigManager final : public Component {
public:
    static inline Ref<RemoteConfigManager> instance;

    static std::string GetConfig(const std::string& key, const std::string& defaultValue);

private:
    void Awake() override;
    void OnConfigReceived();
    static Routine AnnounceOnceLoaded();
};

}  // namespace Daub
