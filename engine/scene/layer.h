// Layers decide which cameras see an object.
#pragma once

#include <cstdint>
#include <string_view>

namespace Daub {

// Further layers come into being when they are first named.
enum class Layer : uint8_t { DEFAULT, UI };

// "Default", "UI" or a name of the game's own.
Layer LayerByName(std::string_view name);

using LayerMask = uint32_t;

constexpr LayerMask MaskOf(Layer layer) {
    return LayerMask{1} << static_cast<int>(layer);
}

}  // namespace Daub
