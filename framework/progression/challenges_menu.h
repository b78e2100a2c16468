// The list of challenges. An open one leads to its box with the Start button, and one that waits for a video to the
// video box.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class CanvasGroup;

class ChallengesMenu final : public UiElement {
public:
    static bool IsChallengeLocked(int index);
    static bool IsVideoLocked(int index);
    static float GetChallengeBrightness(int index);
    // Down the list, open entries run from blue through green and yellow to red, and locked ones darken.
    static Color GetOpenColor(int index, int count);
    static Color GetLockedColor(int index, int count);

    using UiElement::OnShow;
    void OnShow() override;
    bool HandleBackButton() override;

    void ShowChallenge(int challengeIndex);
    void HideChallenge();
    void ShowVideoBox(int challengeIndex);
    void HideVideoBox();
    void UpdateButtons() const;

    void OnChallengeClicked(int challengeIndex);
    void OnChallengeBoxCancelPressed() { HideChallenge(); }
    void OnBackButtonPressed();

private:
    void Init();
    Routine MakeElementsAppearAnimated();

    Ref<CanvasGroup> challengeBoxGroup;
    Ref<CanvasGroup> videoBoxGroup;
    Ref<SceneObject> challenges;
};

}  // namespace Daub
