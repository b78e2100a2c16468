// Has shaders compiled ahead of their first use, so that play does not stall on them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/run_state.h"

namespace Daub {

struct ShaderWarmUp {
    // What the renderer compiles before it next draws.
    std::vector<std::string> pending;

    // Every variant of the engine's own shaders.
    static std::vector<std::string> DefaultSet() { return {"mesh", "flat"}; }
    // Any other name is that of a full-screen pass.
    static void Request(const std::vector<std::string>& shaders) {
        std::vector<std::string>& queue = RunState<ShaderWarmUp>().pending;
        queue.insert(queue.end(), shaders.begin(), shaders.end());
    }
};

}  // namespace Daub
