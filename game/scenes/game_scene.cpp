#include "game/scenes/kit/ui_root.h"
#include "game/scenes/maze/playfield_layout.h"
#include "game/scenes/road_map/road_map_layout.h"
#include "game/scenes/scenes.h"
#include "game/scenes/screens/challenges_layout.h"
#include "game/scenes/screens/chest_room_layout.h"
#include "game/scenes/screens/daily_missions_layout.h"
#include "game/scenes/screens/daily_reward_layout.h"
#include "game/scenes/screens/fail_menu_layout.h"
#include "game/scenes/screens/in_game_menu_layout.h"
#include "game/scenes/screens/indicators_layout.h"
#include "game/scenes/screens/inventory_layout.h"
#include "game/scenes/screens/rate_offer_layout.h"
#include "game/scenes/screens/roulette_layout.h"
#include "game/scenes/screens/settings_menu_layout.h"
#include "game/scenes/screens/skins_menu_layout.h"
#include "game/scenes/screens/start_menu_layout.h"
#include "game/scenes/screens/win_menu_layout.h"
#include "game/scenes/services/service_screens.h"
#include "game/ui/ui_manager.h"

namespace Daub {
namespace {

// Later ones cover earlier ones.
std::vector<Node> Screens() {
    // clang-format off
    return {
        // Around the maze.
        StartMenuLayout(),
        CrossPromotionCardLayout(),
        LevelNumberLayout(),
        BonusLevelLayout(),
        ChallengeStartMenuLayout(),
        InGameMenuLayout(),

        // The end of a level.
        FailMenuLayout(),
        ChestRoomLayout(),
        FlashLayout(),
        WinMenuLayout(),
        BonusWinMenuLayout(),

        // What the home screen opens.
        ChallengesMenuLayout(),
        RouletteMenuLayout(),
        SettingsMenuLayout(),
        SkinsMenuLayout(),
        DailyMissionsLayout(),
        DailyRewardLayout(),

        // The counters stay in sight above the screens that pay or charge.
        InventoryLayout(),
        InventoryEffectsLayout(),

        // These cover all others.
        RateOfferLayout(),
        AdBarLayout(),
        WaitOverlayLayout(),
        MessageBoxLayout(),
    };
    // clang-format on
}

}  // namespace

std::vector<Node> GameScene() {
    // clang-format off
    return {
        PlayfieldLayout(),
        RoadMapLayout(),
        Node("UI", {UiCamera(), MainCanvas(Screens())}).With<UiManager>(),
    };
    // clang-format on
}

}  // namespace Daub
