#include "engine/ui/text.h"

namespace Daub {

void Text::UpdateLayout() {
    if (fitWidth || fitHeight) FitRect(Object().GetRect(), PreferredSize(), fitWidth, fitHeight);
}

}  // namespace Daub
