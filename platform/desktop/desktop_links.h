// Links on a desktop. Web and store addresses go to the desktop's own opener; no app of a phone is installed.
#pragma once

#include "engine/scene/node.h"
#include "platform/desktop/outside_effects.h"
#include "platform/links.h"

namespace Daub {

class DesktopLinks final : public LinkOpener {
public:
    static constexpr double NOTICE_SECONDS = 2.5;

    // The notice is shown for a web address without a host, which is what an empty setting makes.
    DesktopLinks(OutsideEffects outsideEffects, std::function<Node()> noAddressNotice)
        : effects(outsideEffects), noticeLayout(std::move(noAddressNotice)) {}

    void OpenUrl(const std::string& url) override;
    void StartActivity(const Intent& intent) override;

private:
    void ShowNotice();

    OutsideEffects effects;
    std::function<Node()> noticeLayout;
    Ref<SceneObject> notice;
};

}  // namespace Daub
