/*
 * Chooses the box a text is laid out in and fits the rectangle to the result.
 */
#include "engine/ui/text.h"

namespace Daub {

Rect Text::Box() const {
    Rect box = LocalRect();
    if (fitWidth && reservedWidth > 0 && Object().Parent()) {
        const float width = Object().Parent()->GetRect().Size().x - reservedWidth;
        // Widens the box about the alignment point: centred text gains half on either side.
        box.min.x -= (width - box.size.x) * alignment.x;
        box.size.x = width;
    }
    return box;
}

void Text::UpdateLayout() {
    if (fitWidth || fitHeight) FitRect(Object().GetRect(), PreferredSize(), fitWidth, fitHeight);
}

}  // namespace Daub
