// Sharing on a desktop: a sheet that shows the picture and the text, and copies the text to the clipboard.
#pragma once

#include "engine/scene/node.h"
#include "platform/desktop/outside_effects.h"
#include "platform/share_sheet.h"

namespace Daub {

class DesktopShareSheet final : public ShareSheet {
public:
    // The layout has the parts "Title", "Picture", "Message", "CopyButton", "Copied" and "CloseButton".
    DesktopShareSheet(OutsideEffects outsideEffects, std::function<Node()> sheetLayout)
        : effects(outsideEffects), layout(std::move(sheetLayout)) {}

    void Open(const Content& content) override;

private:
    OutsideEffects effects;
    std::function<Node()> layout;
    Ref<SceneObject> sheet;
};

}  // namespace Daub
