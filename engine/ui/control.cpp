/*
 * Climbs from the control's own object to the root, where one enabled group that is not
 * interactable overrules the control's switch.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"

namespace Daub {

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->TryGet<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

}  // namespace Daub
