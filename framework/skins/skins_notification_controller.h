// The badge on a tab of the skins shop. It counts the new skins, and one more when a skin can be bought.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace Daub {

class SkinsNotificationController final : public Component {
public:
    // In one pack or in all.
    static int GetNotificationCount(std::optional<std::string_view> pack);
    static int GetCount() { return GetNotificationCount(std::nullopt); }

    // In a shop that has just opened, a badge with nothing to count is gone at once.
    void Refresh(std::string_view packId, bool justOpened);

private:
    bool showing = false;
};

}  // namespace Daub
