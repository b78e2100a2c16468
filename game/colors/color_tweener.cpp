/*
 * Runs one endless tween from 0 to 1 and shows its value as a blend between two neighbouring
 * colours; each new lap moves on to the next pair.
 */
#include "game/colors/color_tweener.h"

#include "engine/tween/tweens.h"

namespace Daub::GameUtils {

ColorTweener::ColorTweener(std::vector<Color> cycle, std::shared_ptr<Material> target, float colorChangeTime,
                           Ease colorChangeEase, bool looping)
    : colors(std::move(cycle)), material(std::move(target)), loop(looping) {
    // at() throws for an empty list here, before BeginStep would take a remainder by zero.
    material->color = colors.at(0);
    BeginStep();
    numberTweener = Tweens::Field(*this, currentNumberTweenerValue, 1, colorChangeTime)
                        .SetEase(colorChangeEase)
                        .SetLoops(LOOP_FOREVER)
                        .OnUpdate([this] { OnTweenUpdate(); });
}

void ColorTweener::BeginStep() {
    currentStartColor = LABColor(colors[colorIndex]);
    // The last colour leads back to the first: of three, index 2 blends into (2 + 1) % 3 = 0.
    currentEndColor = LABColor(colors[(colorIndex + 1) % colors.size()]);
}

void ColorTweener::OnTweenUpdate() {
    // A drop, as from 0.97 to 0.05, means a new lap. The ease must therefore not fall on its way.
    if (currentNumberTweenerValue < lastNumberTweenerValue) {
        colorIndex = (colorIndex + 1) % colors.size();
        if (colorIndex == 0 && !loop) {
            Kill();
            return;
        }
        BeginStep();
    }
    material->color = LABColor::Lerp(currentStartColor, currentEndColor, currentNumberTweenerValue).ToColor();
    lastNumberTweenerValue = currentNumberTweenerValue;
}

}  // namespace Daub::GameUtils
