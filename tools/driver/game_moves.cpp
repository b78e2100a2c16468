#include "tools/driver/game_moves.h"

#include "tools/driver/driver.h"

namespace Daub {

void SwipeThrough(Driver& driver, std::string_view directions) {
    for (const char direction : directions) driver.Swipe(direction);
}

}  // namespace Daub
