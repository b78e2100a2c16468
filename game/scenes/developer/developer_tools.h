// The developer's aids and their looks. All of them are in every build, and unseen until they are asked for.
#pragma once

#include "engine/scene/node.h"

namespace Daub {

Node ConsoleLayout();
Node DeveloperTools();

}  // namespace Daub
