// The tab of one pack in the skins shop. Its "Base" and the text on that trade colours when it is chosen.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Daub {

class Graphic;

class SkinsMenuTabButton final : public Component {
public:
    // For a chosen tab that rises. Ours stay level, so UpdateY does nothing.
    static constexpr float BASE_ACTIVE_Y = 10;
    static constexpr float BASE_MOVE_DURATION = 0.2F;

    Color inactiveStrokeColor = Color::Hex(0x6CCAFE);

    // Takes the template's colours as those of the chosen tab, which the first is to begin with.
    void OnCreate(std::string pack, int index);
    void OnClick() const;
    void UpdateState(bool isActive);
    void UpdateColor(bool isActive) const { Recolor(isActive, true); }
    void UpdateY(bool /*isActive*/) const {}
    const std::string& GetSkinPackId() const { return packId; }

private:
    void Recolor(bool isActive, bool fade) const;

    Color activeColor;
    Color inactiveColor;
    Color activeStrokeColor;
    Ref<Graphic> image;
    Ref<Graphic> stroke;
    Ref<Graphic> text;
    std::string packId;
    bool active = false;
};

}  // namespace Daub
