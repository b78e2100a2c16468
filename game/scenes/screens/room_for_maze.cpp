#include "game/scenes/screens/room_for_maze.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/ui/screen_mapping.h"
#include "engine/ui/ui_rect.h"
#include "framework/common_ui/start_menu.h"
#include "framework/cross_promotion/maelin_ad_manager.h"
#include "game/scenes/kit/ui_root.h"
#include "game/scenes/screens/hud_metrics.h"
#include "game/ui/ui_manager.h"

namespace Daub {
namespace {

// In canvas units, between the maze and what stands around it.
constexpr float CLEARANCE = 16;

// Below the top of the safe area: the rows of buttons and counters, and what a level adds under them.
float TopReach(const UiManager::AroundMaze& around) {
    switch (around.kind) {
        case LevelType::COMMON:
            return std::max(Hud::ROWS_REACH, around.startWords ? Hud::START_WORDS_Y + Hud::START_WORDS_SIZE.y : 0);
        case LevelType::BONUS: return Hud::BONUS_RIBBON_REACH;
        // The home button, and no counter.
        case LevelType::CHALLENGE: return Hud::FIRST_ROW_REACH;
    }
    return Hud::ROWS_REACH;
}

// Above the bottom of the safe area, which the banner's strip reaches down through.
float BottomReach(const UiManager::AroundMaze& around) {
    float reach = around.banner ? Theme::AD_BAR_HEIGHT : 0;
    if (around.featureBar) reach = std::max(reach, StartMenu::RestingBarY(Hud::FEATURE_BAR_Y) + Hud::FEATURE_SIZE.y);
    if (around.kind == LevelType::CHALLENGE) {
        reach = std::max(reach, Hud::CHALLENGE_RIBBON_Y + Hud::CHALLENGE_RIBBON_SIZE.y);
    }
    return reach;
}

}  // namespace

CameraController::FreeRows RoomForMaze() {
    const Display& display = Display::Current();
    const float height = display.Height();
    const float pixelsPerUnit = height / CANVAS_HEIGHT;
    const UiManager::AroundMaze around = UiManager::WhatStandsAroundMaze();
    float bottom = display.safeInsets.bottom + BottomReach(around) * pixelsPerUnit;
    if (const SceneObject* card = MaelinAdManager::UpcomingCard()) {
        bottom = std::max(bottom, ScreenMapping::Of(*card).ToScreen(card->GetRect().LocalRect()).Max().y);
    }
    const float top = height - display.safeInsets.top - TopReach(around) * pixelsPerUnit;
    const float clearance = CLEARANCE * pixelsPerUnit;
    return {bottom + clearance, top - clearance};
}

}  // namespace Daub
