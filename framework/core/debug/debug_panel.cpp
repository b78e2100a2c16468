/*
 * Copies a hidden template into new rows and keeps them in a list, whose indices serve to remove
 * them.
 */
#include "framework/core/debug/debug_panel.h"

#include "framework/core/ui/safe_area_ui_element.h"

namespace Daub {

SceneObject& DebugPanel::AddRow(SceneObject& container) {
    if (!rowTemplate) {
        container.Get<SafeAreaUiElement>().Adjust();
        container.SetActive(true);
        rowTemplate = container.ChildAt(0);
        rowTemplate->SetActive(false);
    }
    // The new row isn't in the list yet: with two rows LastIndex() is 1, so it becomes child 3,
    // behind the template at 0.
    SceneObject& row = rowTemplate->Instantiate(&container);
    // Ahead of whatever follows the rows, such as a button.
    row.SetSiblingIndex(LastIndex() + 2);
    row.SetActive(true);
    rows.emplace_back(row);
    return row;
}

bool DebugPanel::RemoveRow(int index) {
    if (!HasRow(index)) return false;
    rows[index]->DestroyNow();
    rows.erase(rows.begin() + index);
    return true;
}

}  // namespace Daub
