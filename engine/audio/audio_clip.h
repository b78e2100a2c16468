// A finished sound: mono samples between -1 and 1. A clip is shared and never changes once it is made.
#pragma once

#include <memory>
#include <vector>

namespace Daub {

struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;

    std::vector<float> samples;

    // In seconds, at pitch 1.
    double Duration() const { return static_cast<double>(samples.size()) / SAMPLE_RATE; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Daub
