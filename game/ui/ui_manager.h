// The game's screen manager, on the top-level UI object. It decides what is on screen over the life of a level, and
// opens and closes the features' screens for those who ask by name.
#pragma once

#include <optional>

#include "framework/core/events/events.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/progression/level_type.h"

namespace Daub {

class GemGroup;
class KeyGroup;

class UiManager final : public UiManagerBase {
public:
    static inline Ref<UiManager> instance;

    // What stands around the maze of the level that starts, while it waits for the first touch and while it is
    // played. Along with the kind of level, its counters, corner buttons and ribbons.
    struct AroundMaze {
        LevelType kind = LevelType::COMMON;
        // On the home screen: the words under the level's label, and the bar of feature buttons.
        bool startWords = false;
        bool featureBar = false;
        // The banner's strip along the bottom.
        bool banner = false;
    };
    static AroundMaze WhatStandsAroundMaze();

    // Whether the current touch may start the level: not while it belongs to the UI, or a screen is in the way.
    bool CanStartGame() const;
    // Offers the back key to the shown screens from the top down, and answers whether one took it.
    bool HandleBackButtonPress();
    bool IsChestRoomVisible() const;
    bool IsBonusWinMenuVisible() const;

    // Reached by name, through Invoke.

    // The level comes into view, at its start or when the road map is closed.
    void OnRoadMapHide();

    void ShowSettingsMenu();
    void HideSettingsMenu();
    void ShowSkinsMenu();
    void HideSkinsMenu();
    void ShowChestRoomMenu();

    void ShowRouletteMenu();
    void HideRouletteMenu();

    void ShowChallengesMenu();
    void HideChallengesMenu();
    // The next level start reopens the list, on the box of that challenge unless it is finished. Numbers start at 1.
    void ShowChallengeAfterSceneLoad(int challengeNumber);

    void ShowDailyMissionsMenu();
    void HideDailyMissionsMenu();

    void ShowMessage(const std::string& message);
    // While a rewarded ad is still loading.
    void OnAdRequested();
    void OnAdRequestOver();

private:
    static LevelType KindOfLevel();
    // How a screen comes and goes.
    struct Style {
        bool fade = false;
        bool animated = false;
    };
    static const Style AT_ONCE, ANIM, FADE, FADE_ANIM;

    template <class T>
    T* Open(Style style, const std::any& data = {}) {
        return Show<T>(style.fade, style.animated, 1, data);
    }
    template <class T>
    void Close(Style style) {
        Hide<T>(style.fade, style.animated);
    }

    void Awake() override;
    void Init() override;

    // The level's flow.
    void OnLevelInit();
    void OnLevelStart();
    void OnWin(const Events::Progression::Win& win);
    void OnFail(const Events::Progression::Fail& fail);
    void OnRevive();
    void InitInventory();
    Routine ShowInGameMenuSoon();
    Routine ShowFailMenuSoon(Events::Progression::Fail fail);
    Routine ShowBonusLevelBanner();
    void HideBonusLevelBanner(Style style);
    Routine ShowChallengeStartMenu();
    void ReopenChallenges(int index);
    void PlayFlash() const;

    // The home screen and the level number make way for a feature's screen, and come back after it.
    void LeaveHome(Style homeStyle = ANIM, Style levelNumberStyle = ANIM);
    void ReturnHome(Style levelNumberStyle = ANIM, float barDelay = 0);
    void ShowStartMenu(float barDelay);

    Ref<GemGroup> gemGroup;
    Ref<KeyGroup> keyGroup;
    std::optional<int> challengeToShowAfterSceneLoad;
    bool wasBonusLevel = false;
    bool wasChallenge = false;
    bool bonusLevelIndicatorDisappeared = false;
    // From the win to the next level start.
    bool levelOver = false;
};

}  // namespace Daub
