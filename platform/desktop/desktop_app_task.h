// On a desktop, moving to the back minimises the window.
#pragma once

#include "engine/core/log.h"
#include "engine/window/window.h"
#include "platform/app_task.h"

namespace Daub {

class DesktopAppTask final : public AppTask {
public:
    void MoveToBack() override {
        Log::Info("Moving to the back");
        Window::Minimize();
    }
};

}  // namespace Daub
