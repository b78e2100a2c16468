// State that is global to one run of the application and gone when its Engine is: caches, registries, clocks.
#pragma once

#include <functional>

namespace Daub {

namespace Detail {
// Throws when no Engine exists.
void RequireRun();
void AtEndOfRun(std::function<void()> cleanUp);
void BeginRun();
void EndRun();
}  // namespace Detail

// The run's one T, made on first use. States are destroyed in the reverse order of their making.
template <class T>
T& RunState() {
    static T* state = nullptr;
    if (!state) [[unlikely]] {
        Detail::RequireRun();
        state = new T();
        Detail::AtEndOfRun([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}

// What a lambda without captures returns, made once in a run: `return OncePerRun([] { return BuildMesh(); });`
template <class Make>
auto& OncePerRun(Make /*make*/) {
    struct Holder {
        decltype(Make{}()) value = Make{}();
    };
    return RunState<Holder>().value;
}

}  // namespace Daub
