// One row of the tunables panel: a slider that sets a value live.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Daub {

class Tunable final : public Component {
public:
    using Setter = std::function<void(float)>;

    void SetVariable(std::string name, Setter valueSetter, float value, float min, float max);
    // "Speed: 1.50".
    std::string GetSharableText() const;

private:
    void Awake() override;
    void OnSliderChange(float value);

    Setter setter;
};

}  // namespace Daub
