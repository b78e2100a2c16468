// Lays the soft shadow of the walls on the floor, and a wet highlight on the paint. Each quarter of a cell shows a
// picture that is chosen by the three neighbours at its corner. It also lights up the crests of the floor's wave.
#pragma once

#include "engine/render/drawable.h"

namespace Daub {

class ChannelShading final : public Drawable {
public:
    void Draw(DrawSink& sink) const override;
};

}  // namespace Daub
