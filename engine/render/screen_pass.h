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
    // Whether, with these floats, the shader maps each pixel's colour linearly, and so that a second run changes
    // nothing: grey at full strength does, grey at half strength does not. What a camera draws is laid over the picture
    // or added to it, which is linear too while no channel goes past full, so such a pass may be left to an equal one
    // on the next camera: that pass alone gives the same picture.
    bool isProjection = false;

    bool DoesTheSameAs(const ScreenPass& other) const { return shader == other.shader && floats == other.floats; }
};

}  // namespace Daub
