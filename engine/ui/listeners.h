// The callbacks of one event of a widget. A copy starts out empty, since listeners belong to the original.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/log.h"

namespace Daub {

template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    Listeners() = default;
    Listeners(const Listeners& /*original*/) {}
    Listeners& operator=(const Listeners&) = delete;

    void Add(Callback callback) { callbacks.push_back(std::move(callback)); }
    void Clear() { callbacks.clear(); }
    // In the order of adding. A listener may change the list; that takes effect at the next call.
    void Call(Args... args) const {
        for (const Callback& callback : std::vector(callbacks)) Log::Guarded([&] { callback(args...); });
    }

private:
    std::vector<Callback> callbacks;
};

}  // namespace Daub
