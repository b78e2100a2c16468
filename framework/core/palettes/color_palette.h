// Named lists of colours, and groups of them of which one is active.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace Daub {

struct ColorPalette {
    std::string name = "NewPalette";
    std::vector<Color> colors{Colors::WHITE, Colors::BLACK, Colors::WHITE, Colors::BLACK, Colors::WHITE};

    // Null outside the palette.
    const Color* At(int index) const { return index >= 0 && index < std::ssize(colors) ? &colors[index] : nullptr; }
};

struct ColorPaletteGroup {
    std::string name = "NewPalette";
    std::vector<ColorPalette> palettes;
    std::string activePaletteName;

    // The first member becomes the active one when no other is. Null for a group without members.
    const ColorPalette* GetActivePalette();
    // Only a member's name is taken.
    void SetActivePalette(const std::string& paletteName);
};

// The first of the palettes or groups with that name, or null.
template <class List>
auto FindByName(List& list, const std::string& name) -> decltype(list.data()) {
    for (auto& entry : list) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace Daub
