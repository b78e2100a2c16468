// The surfaces that screens are built on.
#pragma once

#include "engine/scene/node.h"
#include "game/scenes/kit/theme.h"

namespace Daub {

// Dims whatever lies behind the screen, and keeps the pointer from it.
Node Backdrop(std::string name = "Backdrop", Color color = Theme::BACKDROP);

struct PanelTitle {
    std::string text;
    Color color = Theme::NEUTRAL;
};

// A sheet of paper that pops in with its screen. Its ribbon, "Title" with the child "Text", lies across the upper edge
// and takes up 64 units inside it. To close it, give it a CloseButton.
Node Panel(std::string name, Vec2 size, std::vector<Node> children);
Node Panel(std::string name, Vec2 size, const PanelTitle& title, std::vector<Node> children);

// A raised tile, for a row of a list or a cell of a grid. Its own image is the lip below its child "Face".
Node Card(std::string name, Vec2 size, std::vector<Node> children = {}, Color color = Theme::CARD);
// A sunken area of a panel.
Node Well(std::string name, Vec2 size, std::vector<Node> children = {}, Color color = Theme::CARD);

// A band with forked ends, which reach half its height beyond its size. Has the child "Text".
Node TitleRibbon(std::string name, std::string text, Color color = Theme::NEUTRAL, Vec2 size = {320, 80});
// A large ribbon in front of turning "Rays", for a win or a reward. Has the child "Text".
Node Banner(std::string name, std::string text, Color color = Theme::ALERT);

}  // namespace Daub
