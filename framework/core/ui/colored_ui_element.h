// Marks an image or a text that takes its colour from its surroundings, such as the road map's current world.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Daub {

class ColoredUiElement final : public Component {
public:
    void SetColor(Color color) {
        if (auto* image = Object().TryGet<Image>()) image->color = color;
        if (auto* text = Object().TryGet<Text>()) text->color = color;
    }
};

}  // namespace Daub
