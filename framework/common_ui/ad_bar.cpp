/*
 * Hides the banner's backdrop when there is no banner, and otherwise makes it taller by the safe
 * area's bottom inset, once.
 */
#include "framework/common_ui/ad_bar.h"

#include "engine/core/display.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/startup/app.h"
#include "framework/core/ui/safe_area_ui_element.h"
#include "framework/services/ads/ad_manager.h"

namespace Daub {
namespace {

// In front of any model on the canvas.
constexpr float DEPTH = -300;

}  // namespace

void AdBar::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &AdBar::Check);
    Check();
    Object().SetLocalPosition({Vec2(Object().LocalPosition()), DEPTH});
}

bool AdBar::HasBanner() {
    return AdManager::AreAdsEnabled() && AdManager::AreBannerAdsEnabled() && !App::IsRecordMode();
}

void AdBar::Check() {
    // Once hidden, the bar stays hidden: later Init events end here.
    if (!Object().IsActive()) return;
    // Check runs again on every Init, so the flag keeps the inset from being added twice.
    if (!HasBanner()) {
        Object().SetActive(false);
    } else if (!std::exchange(safeAreaInitialized, true)) {
        // The inset is scaled to canvas units first: 40 at a scale of 0.5 adds 20 to the height.
        const float inset = Display::Current().SafeArea().min.y * SafeAreaUiElement::GetCanvasScale(Object());
        UiRect& rect = Object().GetRect();
        rect.SetSizeDelta(rect.SizeDelta() + Vec2(0, inset));
    }
}

}  // namespace Daub
