// A panel of sliders for values that development code wants to adjust while the game runs.
#pragma once

#include "framework/core/debug/debug_panel.h"
#include "framework/core/debug/tunable.h"

namespace Daub {

class TunableManager final : public Component {
public:
    static inline Ref<TunableManager> instance;

    std::string productName;

    // Returns the row's index.
    int AddTunable(std::string name, Tunable::Setter setter, float value, float min, float max);
    // Ignores an index out of range.
    void RemoveTunable(int index) { panel.RemoveRow(index); }

    void OnShareClicked() const;
    std::string GetShareText() const;

private:
    void Start() override;

    DebugPanel panel;
};

}  // namespace Daub
