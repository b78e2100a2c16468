// Text in the game's styles.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace Daub {

enum class TextStyle {
    // White with an outline of ink, for any background: 64, 40, 30, 24 and 20 units.
    BANNER,
    TITLE,
    BUTTON,
    LIGHT,
    SMALL_LIGHT,
    // For paper: ink of 30 and 24 units, and soft ink of 20.
    HEADING,
    BODY,
    CAPTION,
};

// One centred line, which shrinks rather than outgrow its rectangle.
Node Label(std::string name, std::string text, TextStyle style = TextStyle::BODY);
Node Label(std::string name, TextStyle style = TextStyle::BODY);
// Wraps, and then shrinks.
Node Paragraph(std::string name, std::string text = "", TextStyle style = TextStyle::BODY);
// As wide as its text, for rows.
Node InlineLabel(std::string name, std::string text, TextStyle style = TextStyle::BODY);

}  // namespace Daub
