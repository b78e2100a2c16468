/*
 * Lays out the debug console as an overlay canvas that starts inactive: a title and a close button
 * at the top, the log in the middle and a text box at the bottom. ConsoleWindow sits on the root.
 * The inactive group beside the page holds one sample line for each level of message, which differ
 * in name and colour.
 */
#include "engine/ui/text.h"
#include "framework/core/debug/console_window.h"
#include "game/scenes/developer/developer_tools.h"
#include "game/scenes/kit/kit.h"

namespace Daub {
namespace {

// Above the developer panels, which are at 150, and below the recording cursor at 250.
constexpr int CANVAS_ORDER = 200;
constexpr float LINE_WIDTH = 528;
constexpr Color GROUND = Theme::INK.Darker(0.4F).WithAlpha(0.92F);

// The width is fixed and the height starts at 0: the text wraps at LINE_WIDTH, and the line grows
// to fit it.
Node LogLine(std::string level, Color color) {
    return Label(std::move(level), TextStyle::CAPTION)
        .Size({LINE_WIDTH, 0})
        .Do(Tinted(color))
        .Do(NoTags())
        .Do(Align(Anchor::TOP_LEFT))
        .Set<Text>([](Text& text) {
            text.minFontSize = 0;
            text.wrap = true;
            text.fitHeight = true;
        });
}

}  // namespace

Node ConsoleLayout() {
    // clang-format off
    return OverlayCanvas("Console", CANVAS_ORDER, {
        Backdrop("Backdrop", GROUND),
        Group("Page", {LINE_WIDTH, CANVAS_HEIGHT}, {
            Label("Title", "Console", TextStyle::BUTTON).Size({320, 48}).Inside(Anchor::TOP_LEFT, {0, 60}).Do(AlignLeft())
                .Do(InSafeArea()),
            RoundButton("CloseButton", "glyph-close", ButtonStyle::ALERT).Inside(Anchor::TOP_RIGHT, {0, 48})
                .Do(InSafeArea()).OnClick(&ConsoleWindow::Close),
            ScrollList("Log", 4).Fill({0, 136, 0, 128}).Do(InSafeArea()),
            TextBox("Input", "help", {LINE_WIDTH, 64}).AtBottom(48).Do(InSafeArea()),
        }),
        Group("LineTemplates", {
            LogLine("Info", Theme::PAPER),
            LogLine("Warning", Theme::KEY),
            LogLine("Error", Theme::ALERT),
        }).Inactive(),
    }).Do(AdjustedToSafeArea()).With<ConsoleWindow>().Inactive();
    // clang-format on
}

}  // namespace Daub
