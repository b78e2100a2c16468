// A started game: its data folder, its engine, its services and its first scene. Whoever makes it runs the frames.
#pragma once

#include "app/data_folder.h"
#include "app/desktop_services.h"
#include "app/launch_options.h"
#include "engine/engine.h"

namespace Daub {

class Application {
public:
    // Throws a StartupError when the game cannot start.
    Application(const LaunchOptions& options, OutsideEffects effects);

    Engine& GetEngine() { return engine; }

private:
    DataFolder dataFolder;
    Engine engine;
};

}  // namespace Daub
