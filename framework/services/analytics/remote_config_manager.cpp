/*
 * Passes configuration lookups straight to the analytics client, and turns the client's notice of
 * new values into a RemoteConfigReceived event that waits for loading to finish.
 */
#include "framework/services/analytics/remote_config_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/events/singleton.h"
#include "framework/core/startup/resource_manager.h"
#include "platform/analytics.h"
#include "platform/services.h"

namespace Daub {

void RemoteConfigManager::Awake() {
    Singleton::SetInstance(this, instance);
    // The callback tests its reference, because the client may call it after the component is
    // gone.
    Service<AnalyticsClient>().SubscribeToRemoteValues([self = Ref(this)] {
        if (self) self->OnConfigReceived();
    });
}

std::string RemoteConfigManager::GetConfig(const std::string& key, const std::string& defaultValue) {
    return Service<AnalyticsClient>().GetRemoteValue(key, defaultValue);
}

void RemoteConfigManager::OnConfigReceived() {
    // Drops an announcement still waiting, so values that arrive twice during loading are
    // announced once.
    StopAllRoutines();
    StartRoutine(AnnounceOnceLoaded());
}

Routine RemoteConfigManager::AnnounceOnceLoaded() {
    // Waits even when loading is done, so listeners do not run inside the client's callback.
    co_await EndOfFrame();
    while (!ResourceManager::IsLoadingDone()) co_await EndOfFrame();
    EventManager::Call<Events::Analytics::RemoteConfigReceived>();
}

}  // namespace Daub
