/*
 * Ties a slider to a setter. Awake subscribes to the slider, SetVariable fills in the row, and a
 * reported change updates the shown number and passes the unrounded value to the setter.
 */
#include "framework/core/debug/tunable.h"

#include <fmt/core.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Daub {
namespace {

constexpr const char* FLOAT_FORMAT = "{:.2f}";

std::string Format(float value) {
    return fmt::format(FLOAT_FORMAT, value);
}

}  // namespace

void Tunable::Awake() {
    Object().Child<Slider>("Slider").onValueChanged.Add([this](float value) { OnSliderChange(value); });
}

void Tunable::SetVariable(std::string name, Setter valueSetter, float value, float min, float max) {
    // Stored before the slider is touched, so that changes reported from here on reach the new
    // setter.
    setter = std::move(valueSetter);
    auto& slider = Object().Child<Slider>("Slider");
    Object().Child<Text>("Name").text = std::move(name);
    Object().Child<Text>("Min").text = Format(min);
    Object().Child<Text>("Max").text = Format(max);
    Object().Child<Text>("Value").text = Format(slider.Value());
    // The limits go in before the value, so that SetValue meets the new range.
    slider.minValue = min;
    slider.maxValue = max;
    slider.SetValue(value);
}

std::string Tunable::GetSharableText() const {
    // Takes the number as shown, so 1.504 is shared as 1.50.
    return Object().Child<Text>("Name").text + ": " + Object().Child<Text>("Value").text;
}

void Tunable::OnSliderChange(float value) {
    Object().Child<Text>("Value").text = Format(value);
    if (setter) setter(value);
}

}  // namespace Daub
