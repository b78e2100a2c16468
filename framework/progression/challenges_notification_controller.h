// The badge on the home screen's challenges button, which invites the player until a first challenge is played.
#pragma once

#include "engine/scene/component.h"

namespace Daub {

class ChallengesNotificationController final : public Component {
public:
    static constexpr int MIN_LEVEL = 20;

    static bool ShouldShow();

private:
    void Start() override { SetShowing(false); }
    void Update() override;
    void SetShowing(bool value);

    bool showing = false;
};

}  // namespace Daub
