// The root of the loading screen. It shows the program's version in its child "Version", and is never hidden: it goes
// with the start-up scene.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class LoadingUi final : public Component {
    void Start() override;
};

}  // namespace Daub
