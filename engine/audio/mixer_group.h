// One volume control over all the audio sources that feed it, exposed as a named parameter in decibels.
#pragma once

#include <string>
#include <string_view>

namespace Daub {

class MixerGroup {
public:
    explicit MixerGroup(std::string volumeParameter) : volumeParameter(std::move(volumeParameter)) {}

    // Both throw `std::invalid_argument` for a name other than the group's volume parameter.
    void SetParameter(std::string_view name, float decibels);
    float Parameter(std::string_view name) const;

    // What the sources' volumes are multiplied by: 1 at 0 dB, nothing from -80 dB down.
    float Gain() const;

private:
    void RequireParameter(std::string_view name) const;

    std::string volumeParameter;
    float volume = 0;
};

}  // namespace Daub
