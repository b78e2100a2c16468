/*
 * Starts the game in a fixed order: first the configuration is read, then both scenes are
 * registered under the names that SceneTransitionManager gives them, and last the start-up scene
 * is loaded. The game scene is only registered here and waits for a later load by name.
 */
#include "game/scenes/scenes.h"

#include "engine/scene/scene_loader.h"
#include "framework/common_ui/common_ui_config.h"
#include "framework/common_ui/leaderboards/leaderboards_flags_config.h"
#include "framework/core/palettes/palette_config.h"
#include "framework/core/startup/app_config.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/cross_promotion/maelin_config.h"
#include "framework/daily/daily_config.h"
#include "framework/services/ab_test/ab_test.h"
#include "framework/services/connectivity/no_internet_overlay.h"
#include "framework/services/social/link_config.h"
#include "game/colors/paint_config.h"
#include "game/scenes/skins/skin_catalogue.h"
#include "game/services/ad_config.h"

namespace Daub {
namespace {

// Reading each now lets a mistake stop the start, instead of the feature that first needs the file.
void ValidateConfiguration() {
    // The results of the calls below are dropped, as only the reading matters. A new configuration
    // type needs its own line here to be checked at the start.
    ConfigReader::CheckOverrides();
    Config<AdSettings>();
    Config<AbTestConfig>();
    Config<AppConfig>();
    Config<ConnectivityConfig>();
    Config<MaelinConfig>();
    Config<CommonUiConfig>();
    Config<LeaderboardsFlagsConfig>();
    Config<DailyMissionsConfig>();
    Config<DailyRewardConfig>();
    Config<LinkConfig>();
    Config<PaintConfig>();
    PaletteConfig::Load();
    RequireBallSkins();
}

}  // namespace

void StartGame() {
    ValidateConfiguration();

    using Scene = SceneTransitionManager::Scene;
    const std::string startupScene = SceneTransitionManager::GetSceneName(Scene::STARTUP);
    SceneLoader& loader = SceneLoader::Current();
    loader.Register(startupScene, StartupScene);
    loader.Register(SceneTransitionManager::GetSceneName(Scene::GAME), GameScene);
    // Has to follow the registration, which ties this name to the scene's layout.
    loader.LoadNow(startupScene);
}

}  // namespace Daub
