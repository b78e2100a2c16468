/*
 * Builds the skins shop once and then only shows and hides it. Populate makes the tabs and page
 * sets from the packs in the config of SkinsManager, so it has to run before the first OnShow,
 * which picks a page set among them. After that, button presses are passed on to
 * SkinsMenuPagesManager, while this class itself only slides the panel and asks for the screen to
 * be closed.
 */
#include "framework/skins/skins_menu.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout_group.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/skins/skins_manager.h"
#include "framework/skins/skins_menu_page_element.h"
#include "framework/skins/skins_menu_pages_manager.h"
#include "framework/skins/skins_menu_tab_button.h"

namespace Daub {
namespace {

// From here on the tabs keep their places, and their order only decides which is drawn on top.
void DisableTabsLayout(SceneObject& buttons) {
    // The layout has to run once before it is switched off, or the tabs just created would not
    // have been given their places.
    LayOutNow(buttons);
    buttons.Get<LayoutGroup>().SetEnabled(false);
}

}  // namespace

void SkinsMenu::Populate() {
    // The flag is set before the building starts, so a second call does nothing.
    if (!std::exchange(populated, true)) PopulateInternal();
}

void SkinsMenu::PopulateInternal() const {
    CreateTabs();
    SceneObject& pageSets = Object().Child("Panel/Skins");
    for (const SkinPackConfig& pack : SkinsManager::instance->config.skinPacks) CreatePages(pack, pageSets);
    Pages().Init();
}

void SkinsMenu::CreateTabs() const {
    const SkinsManager& skins = *SkinsManager::instance;
    const bool hasTabs = skins.GetSkinPackCount() > 1;
    Object().Child("Panel/NoTabDecoration").SetActive(!hasTabs);
    Object().Child("Panel/Tabs").SetActive(hasTabs);
    // With a single pack there is nothing to choose between, so no tab is made and the decoration
    // takes the bar's place.
    if (!hasTabs) return;

    SceneObject& buttons = Object().Child("Panel/Tabs/Buttons");
    for (int i = 0; i < skins.GetSkinPackCount(); ++i) {
        templates.tabButton->Instantiate(&buttons).Get<SkinsMenuTabButton>().OnCreate(skins.GetSkinPackId(i), i);
    }
    DisableTabsLayout(buttons);
}

void SkinsMenu::CreatePages(const SkinPackConfig& pack, SceneObject& parent) const {
    constexpr size_t PER_PAGE = SkinsManager::SKINS_PER_PAGE;
    SceneObject& pageSet = templates.skinPack->Instantiate(&parent);
    // SetSkinType finds the page set by this name, and ShownPack finds it by the pack's index, so
    // both the name and the order of creation matter.
    pageSet.SetName(pack.id);
    // The division drops a page that is not full: 20 skins give 20 / 9 = 2 pages, and the last 2
    // skins get no cell.
    for (size_t index = 0; index < pack.skins.size() / PER_PAGE; ++index) {
        SceneObject& page = templates.skinPage->Instantiate(&pageSet.Child("Content"));
        page.SetName(std::to_string(index + 1));
        for (size_t cell = 0; cell < PER_PAGE; ++cell) {
            // Cell 3 of the second page is skin 1 * 9 + 3 = 12.
            const std::string& id = pack.skins[index * PER_PAGE + cell];
            SceneObject& element = templates.skinPageElement->Instantiate(&page);
            element.SetName(id);
            element.Get<SkinsMenuPageElement>().Init(pack.id, id, pack.menuElementAnimation);
        }
    }
}

void SkinsMenu::OnShow() {
    Pages().OnOpen();
    if (SkinsManager::instance->SkinsMenuHasAppearAnimation()) PlayPanelAnimation(true);
}

void SkinsMenu::OnHide() {
    Pages().OnClose();
    EventManager::Call<Events::Skins::SkinPreviewEnd>();
    if (SkinsManager::instance->SkinsMenuHasAppearAnimation()) PlayPanelAnimation(false);
}

bool SkinsMenu::HandleBackButton() {
    // During a purchase the press closes nothing, but the answer stays the same.
    if (!Pages().IsBuyInProgress()) {
        AudioManager::Sfx().Play("click");
        Close();
    }
    return true;
}

void SkinsMenu::Close() {
    UiManagerBase::main->Invoke("HideSkinsMenu");
}

void SkinsMenu::OnNextPageButtonPressed() const {
    Pages().SetNextPage();
}

void SkinsMenu::OnPreviousPageButtonPressed() const {
    Pages().SetPreviousPage();
}

void SkinsMenu::OnBuyButtonPressed() const {
    Pages().OnBuyButtonPressed();
}

void SkinsMenu::OnAdButtonPressed() const {
    Pages().OnAdButtonPressed();
}

void SkinsMenu::PlayPanelAnimation(bool appear) const {
    SceneObject& panel = Object().Child("Panel");
    Tweens::Kill(panel);
    // The panel rests at 0 and hides one panel height lower: a panel 600 high moves between -600
    // and 0.
    const float hiddenY = -panel.GetRect().Size().y;
    // The start is set outright, so an animation that cuts off another one jumps to its own
    // beginning.
    panel.GetRect().SetAnchoredY(appear ? hiddenY : 0);
    Tweens::AnchoredMove(panel, Axis::Y, appear ? 0 : hiddenY, APPEAR_DURATION).SetEase(Ease::OUT_QUAD).Unscaled();
}

SkinsMenuPagesManager& SkinsMenu::Pages() const {
    return Object().Child<SkinsMenuPagesManager>("Panel/PageIndicator");
}

}  // namespace Daub
