// The event bus. Listeners run in the order in which they subscribed, for as long as their owner lives:
//
//     EventManager::AddListener<Events::Core::Init>(this, &Camera::OnInit);
//     EventManager::Call(Events::Progression::Fail{40, true});
#pragma once

#include <deque>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"
#include "framework/core/events/events.h"

namespace Daub {

class EventManager final : public Component {
public:
    static inline Ref<EventManager> instance;

    // The callback is a method of the owner or any callable, and takes either a `const Event&` or nothing.
    template <std::derived_from<IGameEvent> Event, std::derived_from<Tracked> Owner, class Callback>
    static void AddListener(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            AddListener<Event>(owner, std::bind_front(callback, owner));
        } else if constexpr (std::is_invocable_v<Callback&>) {
            Add(typeid(Event), {owner, [callback](const IGameEvent*) mutable { callback(); }, false});
        } else {
            auto call = [callback](const IGameEvent* data) mutable { callback(static_cast<const Event&>(*data)); };
            Add(typeid(Event), {owner, std::move(call), true});
        }
    }

    template <std::derived_from<IGameEvent> Event>
    static void Call(const Event& data) {
        Raise(typeid(Event), &data);
    }
    // Listeners that take the event's data are skipped, with an error.
    template <std::derived_from<IGameEvent> Event>
    static void Call() {
        Raise(typeid(Event), nullptr);
    }

    static void RemoveListeners(const Tracked* owner);
    // With those whose owners have gone, until their event is next raised.
    static size_t ListenerCount();

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(const IGameEvent*)> callback;
        bool takesData = false;
    };
    struct Channel {
        // A deque, so that a running callback stays where it is when it subscribes another.
        std::deque<Listener> listeners;
        int raisesInProgress = 0;
    };

    void Awake() override;
    void Update() override;

    static void Add(const std::type_info& event, Listener listener);
    static void Raise(const std::type_info& event, const IGameEvent* data);

    std::unordered_map<std::type_index, Channel> channels;
};

}  // namespace Daub
