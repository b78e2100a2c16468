/*
 * Numbers layers by the place of their names in a list that grows as new names are asked for.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/run_state.h"

namespace Daub {

Layer LayerByName(std::string_view name) {
    auto& names = OncePerRun([] { return std::vector<std::string>{"Default", "UI"}; });
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the list's size as its index. A mask has 32 bits, so index 32 is
    // refused before the name is added.
    if (index >= std::numeric_limits<LayerMask>::digits) throw std::runtime_error("Too many layers");
    if (index == names.size()) names.emplace_back(name);
    return static_cast<Layer>(index);
}

}  // namespace Daub
