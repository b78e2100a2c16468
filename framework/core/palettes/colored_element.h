// Colours the shared material of its object's mesh from a plain palette, once, when it starts.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/palettes/palette_config.h"

namespace Daub {

class ColoredElement final : public Component {
public:
    enum class Type { NONE, MESH };

    std::shared_ptr<const PaletteConfig> config;
    std::string palette;
    int colorIndex = 0;
    float saturationOffset = 0;
    float valueOffset = 0;
    // An element whose type is already known is not coloured when it starts.
    Type type = Type::NONE;
    // A mesh has one material, so any index but 0 colours nothing.
    int materialIndex = 0;

    void DetermineType();
    void SetColor() const;
    // Starts from white when the palette or its colour does not exist.
    Color GetFinalColor() const;

private:
    void Start() override { DetermineType(); }
};

}  // namespace Daub
