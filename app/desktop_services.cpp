#include "app/desktop_services.h"

#include "platform/desktop/desktop_app_task.h"
#include "platform/services.h"

namespace Daub {

void ProvideDesktopServices([[maybe_unused]] OutsideEffects effects) {
    ProvideService<AppTask>(std::make_shared<DesktopAppTask>());
}

}  // namespace Daub
