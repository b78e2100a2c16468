// On a camera's object: runs the picture through a shader once that camera and its overlays have been drawn. On the
// last camera those include the overlays that lie on top of everything, and the pass runs on the resolved picture.
#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Daub {

class ScreenPass : public Component {
public:
    // "Hidden/GrayscaleEffect" is the asset shaders/hidden_grayscale_effect.frag. A shader that is missing or broken
    // is logged once and leaves the picture as it is.
    std::string shader;
    // The shader's float uniforms by name.
    std::map<std::string, float> floats;
};

}  // namespace Daub
