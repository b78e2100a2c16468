// The backdrop behind the bottom banner. It reaches down through the safe area's inset, and goes for good when the
// run has no banner.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class AdBar final : public Component {
public:
    // Whether this run shows a banner.
    static bool HasBanner();

private:
    void Start() override;
    void Check();

    bool safeAreaInitialized = false;
};

}  // namespace Daub
