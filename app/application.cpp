/*
 * Brings a run up in a fixed order. The data folder is locked before the engine is built on its
 * path; display and clock settings follow, then the services, then the caller's `prepare`, and
 * last the first scene.
 */
#include "app/application.h"

#include "engine/config/config.h"
#include "engine/core/display.h"
#include "game/scenes/scenes.h"

namespace Daub {

Application::Application(const LaunchOptions& options, OutsideEffects effects)
    : dataFolder(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir),
      engine({.dataDir = dataFolder.Path(), .settings = options.settings, .seed = options.seed}) {
    ConfigReader::CheckOverrides();
    Display& display = Display::Current();
    display.size = options.size.value_or(display.size);
    display.safeInsets = options.safeInsets;
    if (options.localTime) WallClock::SetLocal(*options.localTime);

    ProvideDesktopServices(effects);
    if (options.prepare) options.prepare();
    options.start ? options.start() : StartGame();
}

}  // namespace Daub
