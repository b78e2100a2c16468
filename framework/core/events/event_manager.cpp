/*
 * Keeps a channel of listeners for each event type. Add appends to it, RemoveListeners clears the
 * owners of entries, and Raise first erases entries without an owner and then calls the rest in
 * order.
 */
#include "framework/core/events/event_manager.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/core/events/singleton.h"

namespace Daub {

void EventManager::Awake() {
    Singleton::SetInstance(this, instance);
}

void EventManager::Update() {
    Call<Events::Core::PreUpdate>();
}

void EventManager::Add(const std::type_info& event, Listener listener) {
    instance->channels[event].listeners.push_back(std::move(listener));
}

void EventManager::RemoveListeners(const Tracked* owner) {
    if (!instance) return;
    // Only disowned here, since one of them may be running. The next raise drops them.
    for (auto& [event, channel] : instance->channels) {
        for (Listener& listener : channel.listeners) {
            if (listener.owner.Get() == owner) listener.owner = nullptr;
        }
    }
}

size_t EventManager::ListenerCount() {
    size_t count = 0;
    for (const auto& [event, channel] : instance->channels) count += channel.listeners.size();
    return count;
}

void EventManager::Raise(const std::type_info& event, const IGameEvent* data) {
    // The reference stays valid when a callback subscribes to a new event, since an unordered_map
    // doesn't move its elements as it grows.
    Channel& channel = instance->channels[event];
    // A callback may raise the same event again. Erasing in that inner raise would shift the
    // entries under the outer loop, so it is left to the outermost one.
    if (channel.raisesInProgress == 0) {
        std::erase_if(channel.listeners, [](const Listener& listener) { return !listener.owner; });
    }

    ++channel.raisesInProgress;
    // NOLINTNEXTLINE(modernize-loop-convert): a listener that is added meanwhile is called in this raise too.
    for (size_t i = 0; i < channel.listeners.size(); ++i) {
        const Listener& listener = channel.listeners[i];
        const Tracked* owner = listener.owner.Get();
        // The owner can go away during the raise, through an earlier callback.
        if (!owner) continue;
        if (listener.takesData && !data) {
            Log::Error("Event {} has no additional data but {} is listening for it", TypeName(event),
                       TypeName(typeid(*owner)));
        } else {
            Log::Guarded([&] { listener.callback(data); });
        }
    }
    // Must match the increment above: a count stuck above 0 would end the erasing for this event.
    --channel.raisesInProgress;
}

}  // namespace Daub
