// One day of the daily reward's calendar.
#pragma once

#include "engine/scene/scene_object.h"

namespace Daub {

class DailyRewardItem final : public Component {
public:
    // The days count from 0.
    void Init(int day);
    // The day's prize is being claimed.
    void OnSelected() const;
    // Today's tile claims its prize.
    void OnClick() const;
    Vec3 GetGemPosition() const { return Object().Child("Gem/Icon").Position(); }

private:
    bool IsToday() const;
    void ShowDay(bool today, bool claimed) const;

    int index = 0;
};

}  // namespace Daub
