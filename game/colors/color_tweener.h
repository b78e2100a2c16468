// Cycles a material's colour through a list, blending in L*a*b*, for as long as the tweener lives.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "game/colors/lab_color.h"

namespace Daub::GameUtils {

class ColorTweener final : public Tracked {
public:
    // Starts at once. Without `looping` it ends when it is back at the first colour.
    ColorTweener(std::vector<Color> cycle, std::shared_ptr<Material> target, float colorChangeTime,
                 Ease colorChangeEase, bool looping);
    ColorTweener(const ColorTweener&) = delete;
    ColorTweener& operator=(const ColorTweener&) = delete;
    ~ColorTweener() override { Kill(); }

    void Kill() const { numberTweener.Kill(); }

private:
    void BeginStep();
    void OnTweenUpdate();

    std::vector<Color> colors;
    std::shared_ptr<Material> material;
    bool loop;

    size_t colorIndex = 0;
    Tween numberTweener;
    float currentNumberTweenerValue = 0;
    float lastNumberTweenerValue = 0;
    LABColor currentStartColor;
    LABColor currentEndColor;
};

}  // namespace Daub::GameUtils
