// A screen, panel or overlay: a child of the canvas, with a canvas group through which the UI manager shows and hides
// it.
#pragma once

#include <any>

#include "engine/scene/component.h"

namespace Daub {

class UiElement : public Component {
public:
    virtual void OnShow() {}
    virtual void OnShow(const std::any& /*data*/) {}
    // The screen is still visible during these two.
    virtual void OnHide() {}
    virtual void OnHide(const std::any& /*data*/) {}
    // True when the screen has consumed the back button.
    virtual bool HandleBackButton() { return false; }
    virtual bool OnShowRequiresData() const { return false; }
    virtual bool OnHideRequiresData() const { return false; }

protected:
    UiElement() = default;
};

}  // namespace Daub
