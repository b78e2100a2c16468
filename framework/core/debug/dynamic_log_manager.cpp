/*
 * Pairs each text function with a panel row of the same index; LateUpdate calls the functions and
 * writes the results into the rows.
 */
#include "framework/core/debug/dynamic_log_manager.h"

#include "engine/ui/text.h"
#include "framework/core/events/singleton.h"

namespace Daub::PInternal {

void DynamicLogManager::Start() {
    Singleton::SetInstance(this, instance);
}

int DynamicLogManager::AddLog(LogFunction log, Color color) {
    // Runs before the row is made, so a function that throws leaves no row without its entry.
    std::string firstText = log();
    Text& line = panel.AddRow(Object().Child("DynamicLogCanvas/Logs")).Get<Text>();
    line.text = std::move(firstText);
    line.color = color;
    logs.push_back(std::move(log));
    return panel.LastIndex();
}

void DynamicLogManager::RemoveLog(int index) {
    // Both lists lose the entry or neither does; otherwise later rows would show a neighbour's
    // text.
    if (panel.RemoveRow(index)) logs.erase(logs.begin() + index);
}

void DynamicLogManager::SetColor(int index, Color color) {
    if (panel.HasRow(index)) panel.Rows()[index]->Get<Text>().color = color;
}

void DynamicLogManager::LateUpdate() {
    for (size_t i = 0; i < logs.size(); ++i) panel.Rows()[i]->Get<Text>().text = logs[i]();
}

}  // namespace Daub::PInternal
