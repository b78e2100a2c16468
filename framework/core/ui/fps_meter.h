// Shows the frame rate in the text on or below its object.
#pragma once

#include "engine/ui/text.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class FpsMeter final : public UiElement {
public:
    static constexpr int MAX_CACHED_NUMBER = 120;
    static constexpr float UPDATE_INTERVAL = 0.5F;

private:
    void Start() override;
    // Not a routine, which would end for good the first time that the meter is hidden.
    void Update() override;

    std::vector<std::string> cachedNumberStrings;
    Ref<Text> text;
    int frames = 0;
    float seconds = 0;
};

}  // namespace Daub
