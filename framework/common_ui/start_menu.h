// The home screen, over a level that waits for its first touch. Its bar of bottom buttons opens the features.
#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "framework/common_ui/common_ui_config.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

struct StartMenuConfig {
    // Each is a button that greys out, with the children "Notifications", whose last child is the badge, and "Lock".
    std::map<CommonUiConfig::BottomButton, Ref<SceneObject>> buttonTemplates;
};

class StartMenuBottomButton final : public Component {
    void Start() override { Object().Child("Notifications").SetActive(true); }
};

class StartMenu final : public UiElement {
public:
    using BottomButton = CommonUiConfig::BottomButton;
    using BottomButtonData = CommonUiConfig::BottomButtonData;

    explicit StartMenu(StartMenuConfig templates) : config(std::move(templates)) {}

    using UiElement::OnHide;
    using UiElement::OnShow;
    // The data is a float: the seconds before the bar slides in.
    void OnShow(const std::any& data) override;
    void OnHide() override;
    bool OnShowRequiresData() const override { return true; }

    void OnSettingsButtonPressed();
    void OnShareButtonPressed();
    void OnInstagramButtonClicked();
    void OnRateButtonPressed();
    void OnBottomButtonPressed(BottomButton type);

    // Whether the bar of bottom buttons comes in on the current level's home screen.
    static bool HasButtonsBar();
    // Where the bar rests above the bottom of the safe area, for a bar laid out that high: lower without a banner.
    static float RestingBarY(float laidOutY);

private:
    void CreateButtonsBar();
    void MeasureButtonsBar();
    void UpdateButtons() const;
    Routine ShowButtonsBar(float delay);
    Routine RequestRatePage();
    void PlaceButtonsBarHidden() const;
    float HiddenBarY() const;

    StartMenuConfig config;
    // A rate page has been asked for and not opened yet. Each showing starts without.
    bool rateInProgress = false;
    // Set, and filled, at the first showing.
    Ref<SceneObject> buttonsBar;
    float buttonsBarInitialY = 0;
    float buttonsBarHeight = 0;
};

}  // namespace Daub
