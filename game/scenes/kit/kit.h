// The whole widget kit, for the files that lay out screens:
//
//     Screen<MessageBox>("MessageBox", {
//         Backdrop(),
//         Panel("Box", {480, 340}, {"Oops", Theme::ALERT}, {
//             Paragraph("Text").Fill({32, 64, 32, 136}),
//             PushButton("CloseButton", "OK").AtBottom(32).OnClick(&MessageBox::Hide),
//         }),
//     })
//
// Each widget is a Node, centred in its parent until it is placed. The canvas is 1280 units high and from 576 to 720
// wide, so keep content within 528 of the middle or anchor it to an edge.
#pragma once

#include "game/scenes/kit/buttons.h"
#include "game/scenes/kit/celebration.h"
#include "game/scenes/kit/containers.h"
#include "game/scenes/kit/indicators.h"
#include "game/scenes/kit/inputs.h"
#include "game/scenes/kit/labels.h"
#include "game/scenes/kit/modifiers.h"
#include "game/scenes/kit/panels.h"
#include "game/scenes/kit/safe_fit.h"
#include "game/scenes/kit/shapes.h"
#include "game/scenes/kit/theme.h"
#include "game/scenes/kit/ui_root.h"
