// Runs the inside of the skins shop: which pack and page are shown, and the buttons that go with the page. A purchase
// pays the page's price for a random one of its locked skins; the skins of the chest pages are not sold.
// It sits on "Panel/PageIndicator", and its children are the indicator's circles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/skins/skin_prizes.h"

namespace Daub {

class PagedView;
class SkinsMenuPageElement;

class SkinsMenuPagesManager final : public Component {
public:
    static inline Ref<SkinsMenuPagesManager> instance;

    explicit SkinsMenuPagesManager(Ref<SceneObject> circle) : pageIndicatorCircleTemplate(std::move(circle)) {}

    static int GetAdGems() { return 100; }
    static int GetChestSkinsPageIndex();
    static int GetChestSkinsPageCount();
    static bool IsPageBuyable(int pageIndex);
    // In one pack or in all, with the gems in hand.
    static bool IsAnySkinBuyable(std::optional<std::string_view> packId);

    void Init() { instance = this; }
    void OnOpen();
    // Ends a running purchase, with its skin unlocked.
    void OnClose();

    void SetSkinType(const std::string& type);
    void OnTabClicked(const std::string& id);
    // The tabs' colours and badges.
    void UpdateTabs(bool justOpened) const;

    // These four are about the pack that is shown.
    int GetPageIndex() const;
    int GetPageCount() const;
    int GetLockedSkinCount(int pageIndex) const { return static_cast<int>(LockedElements(pageIndex).size()); }
    void SetPage(int pageIndex);
    void SetNextPage() { StartRoutine(SetPageInternal(GetPageIndex() + 1)); }
    void SetPreviousPage() { StartRoutine(SetPageInternal(GetPageIndex() - 1)); }

    void OnBuyButtonPressed();
    void OnAdButtonPressed();
    bool IsBuyInProgress() const { return buyInProgress; }

private:
    using Elements = std::vector<SkinsMenuPageElement*>;

    // The game may not come back from either.
    void OnPause(bool /*paused*/) override { UnlockBoughtSkin(); }
    void OnQuit() override { UnlockBoughtSkin(); }

    void InitFirstTime();
    SceneObject& Panel() const { return *Object().Parent(); }
    PagedView& ShownPack() const;
    // None for a page that does not exist.
    Elements PageElements(int pageIndex) const;
    Elements LockedElements(int pageIndex) const;

    void RaiseActiveTab() const;
    void UpdateTabsStates() const;
    void UpdateTabsNotifications(bool justOpened) const;
    void OnPageChange(bool force);
    Routine SetPageInternal(int pageIndex);
    Routine MakeSkinsAppearAnimated(int pageIndex);
    void ResetSkinsAnimation() const;

    void UpdateButtons(int pageIndex);
    void UpdateBuyButton(int pageIndex, bool offered) const;
    void UpdateChestGroup(bool shown);
    void WakeUpChestGroup() const;
    void FinishChestGroupAppearing() const;

    Routine AnimateBuy(Elements picks);
    void UnlockBoughtSkin();
    void UpdateBuyInProgress(bool value);
    void OnAdWatched();

    Ref<SceneObject> pageIndicatorCircleTemplate;
    std::string currentSkinType;
    // Paid for, and not unlocked yet.
    std::optional<SkinPrize> boughtSkin;
    RoutineHandle lottery;
    bool buyInProgress = false;
    bool initialized = false;
};

}  // namespace Daub
