// Checked handles: a Ref reads as empty once the object it points to has been destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Daub {

// The base of everything that a Ref can point to. A copy is a new object with its own life.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked& /*original*/) {}
    Tracked& operator=(const Tracked& /*original*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() { *alive = false; }

    bool IsAlive() const { return *alive; }

protected:
    // For objects whose memory is released later than their life ends.
    void MarkDestroyed() { *alive = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

// Dereferencing an empty Ref throws, which the frame loop turns into a log line.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), alive(target ? static_cast<const Tracked*>(target)->alive : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef();
        return *target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Daub
