/*
 * Paints a pack's tab and passes its clicks to the pages manager; OnCreate has to run first,
 * because it finds the parts and reads from them the colours that later repaints swap.
 */
#include "framework/skins/skins_menu_tab_button.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/skins/skins_menu_pages_manager.h"

namespace Daub {
namespace {

constexpr float FADE_SECONDS = 0.15F;

}  // namespace

void SkinsMenuTabButton::OnCreate(std::string pack, int index) {
    packId = std::move(pack);
    Object().SetName(packId + "Tab");
    auto& label = Object().Child<Text>("Base/Text");
    label.text = packId;
    text = label;
    image = Object().Child<Graphic>("Base");
    stroke = Object().Child<Graphic>("Stroke");
    activeColor = image->color;
    inactiveColor = text->color;
    activeStrokeColor = stroke->color;
    Recolor(index == 0, false);
}

void SkinsMenuTabButton::OnClick() const {
    SkinsMenuPagesManager::instance->OnTabClicked(packId);
}

void SkinsMenuTabButton::UpdateState(bool isActive) {
    // A repeated state starts no new fade.
    if (std::exchange(active, isActive) != isActive) UpdateColor(isActive);
}

void SkinsMenuTabButton::Recolor(bool isActive, bool fade) const {
    const auto paint = [fade](Graphic& part, Color color) {
        // A fade still running would otherwise paint over the colour set here.
        Tweens::Kill(part);
        if (fade) {
            Tweens::Tint(part, color, FADE_SECONDS).SetEase(Ease::LINEAR);
        } else {
            part.color = color;
        }
    };
    paint(*image, isActive ? activeColor : inactiveColor);
    paint(*stroke, isActive ? activeStrokeColor : inactiveStrokeColor);
    // The text takes the base's opposite colour, so it stays readable in both states.
    paint(*text, isActive ? inactiveColor : activeColor);
}

}  // namespace Daub
