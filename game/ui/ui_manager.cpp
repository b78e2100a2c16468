#include "game/ui/ui_manager.h"

#include <algorithm>

#include "framework/core/events/singleton.h"

namespace Daub {

bool UiManager::CanStartGame() const {
    return UiManagerBase::CanStartGame() && stack.empty();
}

bool UiManager::HandleBackButtonPress() {
    // A copy, because a screen may answer by hiding itself.
    const std::vector<Ref<UiElement>> shown = stack;
    return std::any_of(shown.rbegin(), shown.rend(), [](const auto& element) { return element->HandleBackButton(); });
}

void UiManager::Awake() {
    Singleton::SetInstance(this, instance);
    Expose("OnRoadMapHide", &UiManager::OnRoadMapHide);
}

}  // namespace Daub
