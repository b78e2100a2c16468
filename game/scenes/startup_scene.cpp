/*
 * Assembles the scene the game starts in, as a list of top-level nodes. Managers are grouped under
 * persistent objects by concern, and each receives what it depends on, such as sound sets,
 * materials or world content, as constructor arguments. The camera, the loading screen and the
 * startup manager stand outside those groups. Nothing is started here: the functions only describe
 * nodes, so the order of the list and the nesting are what this code decides.
 */
#include "engine/core/type_name.h"
#include "engine/render/camera.h"
#include "engine/render/shader_warm_up.h"
#include "framework/chest_room/chest_room_manager.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/leaderboards/leaderboards_manager.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/persistent_object.h"
#include "framework/core/palettes/palette_manager.h"
#include "framework/core/startup/core_managers.h"
#include "framework/core/startup/startup_manager.h"
#include "framework/cross_promotion/maelin_ad_manager.h"
#include "framework/daily/daily.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/gem_manager.h"
#include "framework/progression/level_manager.h"
#include "framework/progression/progression.h"
#include "framework/progression/score_manager.h"
#include "framework/roulette/roulette.h"
#include "framework/services/ab_test/ab_test.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/analytics/analytics.h"
#include "framework/services/analytics/remote_config_manager.h"
#include "framework/services/notifications/notification_manager.h"
#include "framework/services/sessions/retention_manager.h"
#include "framework/services/sessions/session_manager.h"
#include "framework/services/social/offer_manager.h"
#include "framework/services/social/screenshot_manager.h"
#include "framework/services/social/social_manager.h"
#include "framework/skins/skins_manager.h"
#include "game/missions/daily_missions.h"
#include "game/scenes/developer/developer_tools.h"
#include "game/scenes/maze/maze_pieces.h"
#include "game/scenes/scenes.h"
#include "game/scenes/services/service_screens.h"
#include "game/scenes/skins/skin_catalogue.h"
#include "game/scenes/sound_configs.h"
#include "game/scenes/startup/loading_screen.h"
#include "game/scenes/startup/transition_overlay.h"
#include "game/scenes/worlds/world_content.h"
#include "game/services/ad_config.h"
#include "game/services/ad_provider_interface.h"
#include "game/services/analytics_extensions.h"
#include "game/services/cloud_save/pgs_manager.h"
#include "game/services/cloud_save/pgs_save_manager.h"

namespace Daub {
namespace {

// A manager on an object that is named after it.
template <class T, class... Args>
Node Manager(Args... args) {
    // The object's name comes from the type, so renaming a manager class renames its node as well.
    // Arguments are taken by value and then moved on, so a temporary such as a sound config is not
    // copied again here, and a function such as FindSkinTemplate arrives as a plain pointer.
    return Node(TypeName(typeid(T))).With<T>(std::move(args)...);
}

// PersistentObject sits on the group alone, and the managers are covered as its children. A
// manager listed directly at the top level of the scene does not get it from here.
Node Persistent(std::string name, std::vector<Node> managers) {
    return Node(std::move(name), std::move(managers)).With<PersistentObject>();
}

Node MainCamera() {
    return Node("Main Camera").Set<Camera>([](Camera& camera) {
        camera.isMain = true;
        // The same colour as the sky of the loading screen, so anything its canvas leaves
        // uncovered blends in.
        camera.backgroundColor = LOADING_SKY;
    });
}

}  // namespace

// The calls in the list, such as WorldContent() and ChestRoomSfxConfig(), run while the list is
// being built, before any of its nodes is handed back. FindSkinTemplate is the exception: it is
// passed on as a function, so no skin is looked up at this point. The name "Other" must stay as it
// is, because the SceneTransitionManager looks for the overlay below it. That overlay carries its
// own PersistentObject, while "Other" has none.
std::vector<Node> StartupScene() {
    // clang-format off
    return {
        CoreManagers(DefaultSfxConfig())
            .Set<DebugConsole>([](DebugConsole& console) { console.consoleTemplate = ConsoleLayout().MakeTemplate(); }),

        Persistent("Presentation", {
            Manager<PaletteManager>(PaletteMaterial("CameraBackground"), PaletteMaterial("Fog")),
            Manager<CommonUi>(),
            Manager<LeaderboardsManager>(),
        }),

        Persistent("Progression", {
            Manager<Progression>(),
            Manager<LevelManager>(),
            Manager<GemManager>(),
            Manager<ScoreManager>(),
            Manager<ChallengesManager>(),
        }),

        // Before the features, which schedule their first notifications while they load.
        Persistent("Retention", {
            Manager<NotificationManager>(),
            Manager<SessionManager>(),
            Manager<RetentionManager>(),
        }),

        Persistent("Features", {
            LevelPoolLayout(),
            Manager<SkinsManager>(FindSkinTemplate),
            Manager<ChestRoomManager>(ChestRoomSfxConfig()),
            Manager<Roulette>(),
            Manager<RoadMapManager>(WorldContent()),
            Manager<Daily>().Children({Manager<DailyMissions>(), Manager<DailyMissionsManager>(), Manager<DailyReward>()}),
        }),

        Persistent("Services", {
            Manager<PGSManager>(),
            Manager<PGSSaveManager>(),
            Manager<Analytics>(),
            Manager<AnalyticsExtensions>(),
            Manager<RemoteConfigManager>(),
            Manager<AbTest>(),
            Manager<MaelinAdManager>(),
            NoInternetLayout(),
            Manager<AdConfig>(),
            Manager<AdProviderInterface>(),
            Manager<AdManager>(),
            Manager<OfferManager>(),
            Manager<SocialManager>(),
            Manager<ScreenshotManager>(),
        }),

        DeveloperTools(),

        // These go with the scene.
        MainCamera(),
        LoadingScreen(),
        Node("Other", {TransitionOverlay()}),
        Manager<StartupManager>(ShaderWarmUp::DefaultSet()),
    };
    // clang-format on
}

}  // namespace Daub
