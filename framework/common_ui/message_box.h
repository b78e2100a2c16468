// The modal box in which a service tells the player of a problem.
#pragma once

#include "engine/ui/text.h"
#include "framework/core/ui/ui_manager_base.h"

namespace Daub {

class MessageBox final : public UiElement {
public:
    void ShowMessage(const std::string& message) { Object().Child<Text>("Box/Text").text = message; }
    void Hide() { UiManagerBase::main->Hide<MessageBox>(); }

    bool HandleBackButton() override {
        Hide();
        return true;
    }
};

}  // namespace Daub
