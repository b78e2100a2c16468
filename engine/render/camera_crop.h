// On a camera's object: keeps the camera from drawing its world where something opaque will cover it anyway.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class CameraCrop final : public Component {
public:
    // In pixels from the picture's lower edge.
    float bottom = 0;
};

}  // namespace Daub
