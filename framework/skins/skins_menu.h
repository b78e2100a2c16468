// The skins shop: a panel with a tab for each pack and its skins in pages, below the camera's close view of the ball.
// This class builds it and opens and closes it; SkinsMenuPagesManager runs what is inside.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/ui/ui_element.h"

namespace Daub {

class SkinsMenuPagesManager;
struct SkinPackConfig;

class SkinsMenu final : public UiElement {
public:
    struct Templates {
        Ref<SceneObject> tabButton;
        // A paged view with the child "Content".
        Ref<SceneObject> skinPack;
        Ref<SceneObject> skinPage;
        Ref<SceneObject> skinPageElement;
    };

    static constexpr float APPEAR_DURATION = 0.25F;
    static inline Ref<SkinsMenu> instance;

    explicit SkinsMenu(Templates parts) : templates(std::move(parts)) {}

    // Builds the tabs and the pages, unless that has been done. The screen may be hidden.
    void Populate();

    void OnShow() override;
    void OnHide() override;
    bool HandleBackButton() override;

    static void Close();
    void OnBackButtonPressed() const { Close(); }
    void OnNextPageButtonPressed() const;
    void OnPreviousPageButtonPressed() const;
    void OnBuyButtonPressed() const;
    void OnAdButtonPressed() const;

    void PlayAppearAnimation() const { PlayPanelAnimation(true); }
    void PlayDisappearAnimation() const { PlayPanelAnimation(false); }

private:
    void Awake() override { instance = this; }

    void PopulateInternal() const;
    void CreateTabs() const;
    void CreatePages(const SkinPackConfig& pack, SceneObject& parent) const;
    void PlayPanelAnimation(bool appear) const;
    SkinsMenuPagesManager& Pages() const;

    Templates templates;
    bool populated = false;
};

}  // namespace Daub
