/*
 * Decides what the open shop shows: the pack, its page, the page circles and the buttons that suit
 * that page. `currentSkinType` is the state that the rest hangs on, since the shown page set, its
 * page index and its cells are all looked up through it. A change of pack goes through SetSkinType
 * and a change of page through OnPageChange, and both end up in UpdateButtons. That offers gems
 * and ads on ordinary pages and the keys on chest pages. The object's own children are the page
 * circles, one for each page.
 */
#include "framework/skins/skins_menu_pages_manager.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/text.h"
#include "framework/common_ui/key_slots.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/ui/animated_ui_element.h"
#include "framework/core/ui/ui.h"
#include "framework/progression/gem_manager.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/skins/skins_manager.h"
#include "framework/skins/skins_menu_page_element.h"
#include "framework/skins/skins_menu_tab_button.h"
#include "framework/skins/skins_notification_controller.h"

namespace Daub {
namespace {

constexpr Color OTHER_PAGE_COLOR{0, 0.58F, 0.89F, 1};
constexpr float INDICATOR_FADE_SECONDS = 0.15F;
constexpr float ELEMENT_APPEAR_INTERVAL = 0.06F;

// A button that was put away after it had shrunk would come back at scale zero.
void ShowButton(SceneObject& button, bool shown) {
    // Only a button that is coming back is reset, so a refresh does not cut short the animation of
    // one already on show.
    if (shown && !button.IsActive()) button.Get<AnimatedUiElement>().KillAnimation();
    button.SetActive(shown);
}

}  // namespace

int SkinsMenuPagesManager::GetChestSkinsPageIndex() {
    return MessageManager::AskInt("ChestRoomSkinsPageIndex");
}

int SkinsMenuPagesManager::GetChestSkinsPageCount() {
    return MessageManager::AskInt("ChestRoomSkinsPageCount");
}

// The chest pages run from the first up to, but not including, first + count. With first 2 and
// count 1, page 2 cannot be bought, while pages 1 and 3 can.
bool SkinsMenuPagesManager::IsPageBuyable(int pageIndex) {
    const int first = GetChestSkinsPageIndex();
    return pageIndex < first || pageIndex >= first + GetChestSkinsPageCount();
}

// Without a pack id it looks through all packs, and it stops at the first locked skin that the
// gems suffice for on a page outside the chest range.
bool SkinsMenuPagesManager::IsAnySkinBuyable(std::optional<std::string_view> packId) {
    const SkinsManager& skins = *SkinsManager::instance;
    for (const SkinPackConfig& pack : skins.config.skinPacks) {
        if (packId && pack.id != *packId) continue;
        for (int i = 0; i < skins.GetSkinCount(pack.id); ++i) {
            // Prices go by page, so the skin at index 10 is judged by the price of page 10 / 9 =
            // 1.
            const int page = i / SkinsManager::SKINS_PER_PAGE;
            const bool affordable = GemManager::instance->gemCount >= skins.GetSkinPrice(pack.id, page);
            if (affordable && skins.GetSkin(pack.id, i).IsLocked() && IsPageBuyable(page)) return true;
        }
    }
    return false;
}

void SkinsMenuPagesManager::OnOpen() {
    // This must come before the buttons are updated, because that may start the chest group's
    // appearance, which would then be ended at once.
    FinishChestGroupAppearing();
    // The first visit chooses a pack, without which GetPageIndex below would have no page set to
    // ask.
    if (!std::exchange(initialized, true)) InitFirstTime();
    // Gems, keys and skins have come and gone since the last visit.
    UpdateButtons(GetPageIndex());
    UpdateTabs(true);
    EventManager::Call(Events::Skins::SkinPreviewStart(currentSkinType));
    ResetSkinsAnimation();
}

void SkinsMenuPagesManager::ResetSkinsAnimation() const {
    // Ends whatever animation the cells of the shown page were left in. Other pages are not
    // touched.
    for (auto* element : PageElements(GetPageIndex())) element->Object().Get<AnimatedUiElement>().KillAnimation();
}

void SkinsMenuPagesManager::InitFirstTime() {
    for (const auto& pageSet : Panel().Child("Skins").Children()) {
        // Subscribed once for each page set, as a second subscription would handle each page
        // change twice. The page number is ignored because OnPageChange asks the shown pack
        // itself.
        pageSet->Get<PagedView>().onPageChanged.Add([this](int /*page*/) { OnPageChange(false); });
    }
    SetSkinType(SkinsManager::instance->GetSkinPackId(0));
}

PagedView& SkinsMenuPagesManager::ShownPack() const {
    // The page sets must stand in the same order as the manager's packs. The current type must
    // name an existing pack, as the index would otherwise be -1.
    return Panel().Child("Skins").ChildAt(SkinsManager::instance->GetSkinPackIndex(currentSkinType)).Get<PagedView>();
}

int SkinsMenuPagesManager::GetPageIndex() const {
    return ShownPack().CurrentPage();
}

int SkinsMenuPagesManager::GetPageCount() const {
    return ShownPack().PageCount();
}

SkinsMenuPagesManager::Elements SkinsMenuPagesManager::PageElements(int pageIndex) const {
    // Answers an empty list for a page past the last one, where ChildAt would have no child to
    // give. A negative index is not caught.
    if (pageIndex >= GetPageCount()) return {};
    return ShownPack().Object().Child("Content").ChildAt(pageIndex).FindAllInChildren<SkinsMenuPageElement>();
}

SkinsMenuPagesManager::Elements SkinsMenuPagesManager::LockedElements(int pageIndex) const {
    Elements elements = PageElements(pageIndex);
    std::erase_if(elements, [](const auto* element) { return !element->GetSkin().skin->IsLocked(); });
    return elements;
}

void SkinsMenuPagesManager::OnTabClicked(const std::string& id) {
    // A click on the open tab must not rebuild the circles or play the cells' appearance again.
    if (id == currentSkinType) return;
    SetSkinType(id);
    StartRoutine(MakeSkinsAppearAnimated(0));
}

void SkinsMenuPagesManager::SetSkinType(const std::string& type) {
    // Set first, because the page count, the shown pack and the raised tab below are all derived
    // from it.
    currentSkinType = type;
    while (Object().ChildCount() > 0) Object().ChildAt(0).DestroyNow();
    // The old circles are destroyed at once rather than later, so the child at index `page` is the
    // new circle for that page, as OnPageChange expects.
    for (int page = 0; page < GetPageCount(); ++page) pageIndicatorCircleTemplate->Instantiate(&Object());
    for (const auto& pageSet : Panel().Child("Skins").Children()) pageSet->SetActive(pageSet->Name() == type);
    RaiseActiveTab();
    Ui::PlayAppearAnimation(ShownPack().Object().Child("Content"));
    // Forced, so the new circles take their colours at once instead of fading from the template's.
    OnPageChange(true);
    UpdateTabs(false);
    EventManager::Call(Events::Skins::SkinPreviewStart(type));
}

// The stroke along the panel's edge covers the other tabs' feet, so that only the chosen one joins the panel.
void SkinsMenuPagesManager::RaiseActiveTab() const {
    const SceneObject& bar = Panel().Child("Tabs/Buttons");
    // The stroke goes last and then the chosen tab goes after it. With tabs A, B and C and B
    // chosen, the order becomes A, C, Stroke, B, so B alone is drawn over the stroke.
    bar.Child("Stroke").SetSiblingIndex(bar.ChildCount());
    for (const auto* tab : bar.FindAllInChildren<SkinsMenuTabButton>()) {
        if (tab->GetSkinPackId() == currentSkinType) tab->Object().SetSiblingIndex(bar.ChildCount());
    }
}

void SkinsMenuPagesManager::UpdateTabs(bool justOpened) const {
    UpdateTabsStates();
    UpdateTabsNotifications(justOpened);
}

void SkinsMenuPagesManager::UpdateTabsStates() const {
    for (auto* tab : Panel().Child("Tabs").FindAllInChildren<SkinsMenuTabButton>()) {
        tab->UpdateState(tab->GetSkinPackId() == currentSkinType);
    }
}

void SkinsMenuPagesManager::UpdateTabsNotifications(bool justOpened) const {
    for (auto* tab : Panel().Child("Tabs").FindAllInChildren<SkinsMenuTabButton>()) {
        // `justOpened` matters only to the notifications; the tabs' own state does not depend on
        // it.
        tab->Object().FindInChildren<SkinsNotificationController>()->Refresh(tab->GetSkinPackId(), justOpened);
    }
}

// Needs one circle for each page of the shown pack. `force` sets the colours outright, while a
// normal page change fades them.
void SkinsMenuPagesManager::OnPageChange(bool force) {
    const int current = GetPageIndex();
    const SceneObject& pages = ShownPack().Object().Child("Content");
    for (int page = 0; page < pages.ChildCount(); ++page) {
        Graphic& circle = *Object().ChildAt(page).FindInChildren<Graphic>();
        const Color color = page == current ? Colors::WHITE : OTHER_PAGE_COLOR;
        // A fade still running from the last page change would go on overwriting the colour chosen
        // now.
        Tweens::Kill(circle);
        if (force) {
            circle.color = color;
        } else {
            Tweens::Tint(circle, color, INDICATOR_FADE_SECONDS);
        }
        pages.ChildAt(page).Get<Graphic>().SetEnabled(page == current);
    }
    // The price, the chest range and the arrows all depend on the page, so the buttons are settled
    // anew.
    UpdateButtons(current);
}

void SkinsMenuPagesManager::SetPage(int pageIndex) {
    StartRoutine(SetPageInternal(pageIndex));
    if (pageIndex == 0) StartRoutine(MakeSkinsAppearAnimated(0));
}

Routine SkinsMenuPagesManager::SetPageInternal(int pageIndex) {
    co_await NextFrame();
    // The pack is looked up after the wait, so the move applies to the one shown by then.
    ShownPack().GoToPage(pageIndex);
}

Routine SkinsMenuPagesManager::MakeSkinsAppearAnimated(int pageIndex) {
    const Elements elements = PageElements(pageIndex);
    // All cells are hidden before the first one appears, or the later ones would be visible while
    // waiting their turn.
    for (auto* element : elements) element->Object().Get<AnimatedUiElement>().SetInvisible(true);
    for (auto* element : elements) {
        element->Object().Get<AnimatedUiElement>().Appear(true);
        // With 9 cells the last one starts 8 * 0.06 = 0.48 seconds after the first.
        co_await WaitRealtime(ELEMENT_APPEAR_INTERVAL);
    }
}

void SkinsMenuPagesManager::UpdateButtons(int pageIndex) {
    const bool sold = IsPageBuyable(pageIndex);
    // A purchase under way hides both the buy and the ad button, but the chest group depends on
    // the page alone.
    const bool trading = sold && !buyInProgress;
    // A page with no locked skin left has nothing to sell, so its buy button goes while the ad
    // button may stay.
    UpdateBuyButton(pageIndex, trading && GetLockedSkinCount(pageIndex) > 0);

    SceneObject& adButton = Panel().Child("Buttons/AdButton");
    adButton.Child<Text>("Text").text = "+" + std::to_string(GetAdGems());
    ShowButton(adButton, trading && AdManager::AreAdsEnabled());

    UpdateChestGroup(!sold);
    ShowButton(Panel().Child("PageNavigationButtons/PreviousButton"), pageIndex > 0);
    // Of 3 pages, index 2 is the last and gets no next button, since 2 < 2 is false. A pack
    // without pages gets neither arrow.
    ShowButton(Panel().Child("PageNavigationButtons/NextButton"), pageIndex < GetPageCount() - 1);
}

void SkinsMenuPagesManager::UpdateBuyButton(int pageIndex, bool offered) const {
    using enum AnimatedUiElement::Importance;
    SceneObject& button = Panel().Child("Buttons/BuyButton");
    ShowButton(button, offered);
    if (!offered) return;
    const int price = SkinsManager::instance->GetSkinPrice(currentSkinType, pageIndex);
    // Having exactly the price is enough. With less, the button stays visible with its price but
    // cannot be pressed.
    const bool affordable = GemManager::instance->gemCount >= price;
    // Set at each offer, so the button takes presses again whatever state it was left in.
    button.Get<CanvasGroup>().blocksRaycasts = true;
    button.Child<Text>("Price").text = std::to_string(price);
    button.Get<Button>().interactable = affordable;
    button.Get<AnimatedUiElement>().SetImportance(affordable ? SUPER : NORMAL);
}

void SkinsMenuPagesManager::UpdateChestGroup(bool shown) {
    SceneObject& group = Panel().Child("ChestGroup");
    // Must be read before SetActive changes it. Moving from one chest page to the next leaves the
    // group active, so the appearance is not repeated.
    const bool appears = shown && !group.IsActive();
    group.SetActive(shown);
    if (!shown) return;
    // The count is asked for at each update, and it is shown before the keys are woken.
    group.Child<KeySlots>("Keys").ShowCount(MessageManager::AskInt("KeyCount"));
    if (appears) WakeUpChestGroup();
}

// The chest group appears only as it becomes active. Closing the shop stops that on the way, and it does not play
// again at the next opening, so what it had not shown yet is shown at once.
void SkinsMenuPagesManager::FinishChestGroupAppearing() const {
    const SceneObject& group = Panel().Child("ChestGroup");
    // An inactive group needs no finishing, as it will play its appearance when it is next shown.
    if (!group.IsActive()) return;
    group.Child<AnimatedUiElement>("Text").KillAnimation();
    group.Child<KeySlots>("Keys").FinishWakingUp();
}

// Whatever is started here has to be ended in FinishChestGroupAppearing too, or it could stay half
// shown after the shop was closed early.
void SkinsMenuPagesManager::WakeUpChestGroup() const {
    const SceneObject& group = Panel().Child("ChestGroup");
    group.Child<AnimatedUiElement>("Text").Appear(true);
    group.Child<KeySlots>("Keys").WakeUp();
}

}  // namespace Daub
