#include "game/ui/ui_manager.h"

#include <algorithm>

#include "framework/common_ui/message_box.h"
#include "framework/core/events/singleton.h"
#include "framework/core/ui/wait_overlay.h"

namespace Daub {
namespace {

constexpr float WAIT_OVERLAY_FADE_SPEED = 2.5F;

}  // namespace

bool UiManager::CanStartGame() const {
    return UiManagerBase::CanStartGame() && stack.empty();
}

bool UiManager::HandleBackButtonPress() {
    // A copy, because a screen may answer by hiding itself.
    const std::vector<Ref<UiElement>> shown = stack;
    return std::any_of(shown.rbegin(), shown.rend(), [](const auto& element) { return element->HandleBackButton(); });
}

void UiManager::ShowMessage(const std::string& message) {
    Show<MessageBox>()->ShowMessage(message);
}

void UiManager::OnAdRequested() {
    Show<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

void UiManager::OnAdRequestOver() {
    Hide<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

void UiManager::Awake() {
    Singleton::SetInstance(this, instance);
    Expose("ShowMessage", &UiManager::ShowMessage);
    Expose("OnAdRequested", &UiManager::OnAdRequested);
    Expose("OnAdRequestOver", &UiManager::OnAdRequestOver);
    Expose("OnRoadMapHide", &UiManager::OnRoadMapHide);
}

}  // namespace Daub
