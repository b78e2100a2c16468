// A second context of the graphics driver, for work on another thread. It is made and destroyed on the thread that
// draws, and shares nothing with that thread's context but the driver.
#pragma once

namespace Daub {

class SpareContext {
public:
    SpareContext() = default;
    SpareContext(const SpareContext&) = delete;
    SpareContext& operator=(const SpareContext&) = delete;
    virtual ~SpareContext() = default;

    // On the thread that uses it. Answers whether it is current there.
    virtual bool MakeCurrent() = 0;
    // Ends its use on that thread, which must have made it current.
    virtual void Release() = 0;
};

}  // namespace Daub
