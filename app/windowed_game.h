// The game as a player runs it: in a window, with sound, in real time.
#pragma once

#include "app/launch_options.h"

namespace Daub {

// Returns after an orderly quit.
void RunInWindow(const LaunchOptions& options);

}  // namespace Daub
