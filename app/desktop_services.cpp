#include "app/desktop_services.h"

#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_app_task.h"
#include "platform/desktop/desktop_haptics.h"
#include "platform/services.h"

namespace Daub {

void ProvideDesktopServices([[maybe_unused]] OutsideEffects effects) {
    ProvideService<AnalyticsClient>(std::make_shared<DesktopAnalytics>());
    ProvideService<AppTask>(std::make_shared<DesktopAppTask>());
    ProvideService<HapticsClient>(std::make_shared<DesktopHaptics>());
}

}  // namespace Daub
