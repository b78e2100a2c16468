// Marks a button as leading to an ad: by its own image, or in the store that asks for words by its child "Text".
#pragma once

#include "engine/ui/image.h"
#include "framework/core/startup/app.h"

namespace Daub {

class AdIcon final : public Component {
    void Start() override { SetIconActive(App::GetTargetStore() != App::Store::GOOGLE_PLAY); }
    void SetIconActive(bool active) {
        Object().Get<Image>().SetEnabled(active);
        Object().Child("Text").SetActive(!active);
    }
};

}  // namespace Daub
