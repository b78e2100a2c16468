// The second ad network on a desktop. It has no ads of its own, and only keeps what it was told.
#pragma once

#include <optional>

#include "platform/ads.h"

namespace Daub {

class DesktopMediationAdapter final : public MediationAdapter {
public:
    void Initialize() override { initialized = true; }
    void SetUserConsent(bool given) override { consent = given; }

    bool IsInitialized() const { return initialized; }
    // Nothing until it has been set.
    std::optional<bool> UserConsent() const { return consent; }

private:
    bool initialized = false;
    std::optional<bool> consent;
};

}  // namespace Daub
