// The win screen's ranking. The player's row stays in the middle and counts up, while a few rivals' rows scroll down
// past it and come back in at the top as new rivals.
#pragma once

#include "framework/common_ui/leaderboards/leaderboards_element.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class Leaderboards final : public UiElement {
public:
    static constexpr float MOVEMENT_PER_RANK = 45;

    // Each time that the panel has been shown.
    void Init();

private:
    void OnDisable() override;

    void FindParts();
    Routine Animate();
    void AnimateContainer(int ranks);
    void ShowAddedScore(int points) const;
    void ResetContainer();
    void OnContainerMove();
    // Gives the row the next rival up.
    void PlaceOnTop(LeaderboardsElementRival& row, float y, bool belowPlayer);

    Ref<LeaderboardsElementPlayer> playerElement;
    Ref<SceneObject> playerTop;
    Ref<SceneObject> container;
    Ref<SceneObject> recycleThreshold;
    Ref<SceneObject> topElement;
};

}  // namespace Daub
