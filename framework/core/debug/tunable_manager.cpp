/*
 * Fills a panel with slider rows and turns their names and shown values into text for the share
 * sheet.
 */
#include "framework/core/debug/tunable_manager.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "framework/core/events/singleton.h"
#include "platform/services.h"
#include "platform/share_sheet.h"

namespace Daub {

void TunableManager::Start() {
    Singleton::SetInstance(this, instance);
}

int TunableManager::AddTunable(std::string name, Tunable::Setter setter, float value, float min, float max) {
    auto& tunable = panel.AddRow(Object().Child("TunableCanvas/Container")).Get<Tunable>();
    tunable.SetVariable(std::move(name), std::move(setter), value, min, max);
    // Holds until an earlier row is removed, which lowers this index by one.
    return panel.LastIndex();
}

void TunableManager::OnShareClicked() const {
    Service<ShareSheet>().Open({.text = GetShareText()});
}

std::string TunableManager::GetShareText() const {
    std::string text = fmt::format("{} v{}:\n", productName, Engine::Version());
    for (const Ref<SceneObject>& row : panel.Rows()) {
        // The heading ends with its own line break, so the first row needs none, and the text
        // doesn't end with an empty line.
        if (row != panel.Rows().front()) text += '\n';
        text += "    " + row->Get<Tunable>().GetSharableText();
    }
    return text;
}

}  // namespace Daub
