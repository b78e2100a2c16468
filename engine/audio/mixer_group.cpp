/*
 * Guards one level in decibels with a check of the parameter's name. The level is stored as given
 * and only turned into a linear factor when Gain is called.
 */
#include "engine/audio/mixer_group.h"

#include <stdexcept>

#include "engine/audio/decibels.h"

namespace Daub {

void MixerGroup::SetParameter(std::string_view name, float decibels) {
    RequireParameter(name);
    volume = decibels;
}

float MixerGroup::Parameter(std::string_view name) const {
    RequireParameter(name);
    return volume;
}

float MixerGroup::Gain() const {
    return DecibelsToGain(volume);
}

void MixerGroup::RequireParameter(std::string_view name) const {
    if (name != volumeParameter) throw std::invalid_argument("There is no mixer parameter named " + std::string(name));
}

}  // namespace Daub
