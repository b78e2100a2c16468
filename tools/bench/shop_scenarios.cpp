// The skins shop and the chest room, each at rest and at its busiest.
#include "framework/chest_room/chest_room_menu.h"
#include "framework/core/debug/debug_console.h"
#include "framework/skins/skins_menu_pages_manager.h"
#include "game/ui/ui_manager.h"
#include "tools/bench/bench.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_moves.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

// Until the ads have loaded, which is no work of these screens.
constexpr double SETTLED_SECONDS = 10;

void OpenShop(Driver& driver) {
    EnterLevel(driver);
    DebugConsole::Execute("setgems 1000");
    UiManager::instance->Invoke("ShowSkinsMenu");
    driver.Wait(SETTLED_SECONDS);
}

// The only way in: from the win screen, once the third key is found.
void EnterChestRoom(Driver& driver) {
    EnterLevel(driver);
    DebugConsole::Execute("setkeys 3");
    SolveLevel(driver);
    for (const char* button : {"WinMenu/ClaimNoThanksButton", "WinMenu/ChestRoomButton"}) {
        driver.Until([button] { return ObjectView::IsShown(button); }, button);
        driver.Wait(1);
        driver.TapObject(button);
    }
    driver.Wait(SETTLED_SECONDS);
}

const Scenario SHOP("shop", [](Bench& bench) {
    Driver driver({.seed = 1});
    OpenShop(driver);
    bench.Measure(driver.GetEngine(), SCREEN_AT_REST);
});

// Two pages of locked skins in sight, and a lottery running.
const Scenario SHOP_PAGING("shop-paging", [](Bench& bench) {
    Driver driver({.seed = 1});
    OpenShop(driver);
    int frame = 0;
    bench.Measure(driver.GetEngine(), BUSY_SCREEN, [&frame] {
        SkinsMenuPagesManager& pages = *SkinsMenuPagesManager::instance;
        if (++frame % 15 != 0) return;
        pages.OnBuyButtonPressed();
        pages.SetPage(1 - pages.GetPageIndex());
    });
});

const Scenario CHEST_ROOM("chest-room", [](Bench& bench) {
    Driver driver({.seed = 1});
    EnterChestRoom(driver);
    bench.Measure(driver.GetEngine(), SCREEN_AT_REST);
});

const Scenario CHEST_OPENING("chest-room-opening", [](Bench& bench) {
    Driver driver({.seed = 1});
    EnterChestRoom(driver);
    int frame = 0;
    bench.Measure(driver.GetEngine(), BUSY_SCREEN, [&frame] {
        if (++frame % 20 == 0 && frame <= 60) ChestRoomMenu::instance->OnChestClicked(frame / 10);
    });
});

}  // namespace
}  // namespace Daub
