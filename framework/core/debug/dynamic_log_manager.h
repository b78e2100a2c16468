// Lines of text on screen for development code, each recomputed every frame.
#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "framework/core/debug/debug_panel.h"

namespace Daub::PInternal {

class DynamicLogManager final : public Component {
public:
    using LogFunction = std::function<std::string()>;

    static inline Ref<DynamicLogManager> instance;

    // Returns the line's index.
    int AddLog(LogFunction log, Color color = Colors::WHITE);
    // Later lines move up. Both ignore an index out of range.
    void RemoveLog(int index);
    void SetColor(int index, Color color);

private:
    void Start() override;
    void LateUpdate() override;

    std::vector<LogFunction> logs;
    DebugPanel panel;
};

}  // namespace Daub::PInternal
