/*
 * Assembles the debugging aids under one node: lines and texts drawn in the world, live logs,
 * sliders for tunable values, aids for recording, and a frame meter. Each builder returns a
 * subtree with the components that run it, and hands over the templates or settings they need. The
 * columns of logs and tunables start inactive, and the frame meter follows a flag of the app. The
 * root carries PersistentObject, so the five subtrees share its lifetime.
 */
#include "game/scenes/developer/developer_tools.h"

#include "framework/core/debug/debug_billboard.h"
#include "framework/core/debug/debug_line_manager.h"
#include "framework/core/debug/debug_text_manager.h"
#include "framework/core/debug/dynamic_log_manager.h"
#include "framework/core/debug/grayscale_effect.h"
#include "framework/core/debug/recording_cursor.h"
#include "framework/core/debug/tunable_manager.h"
#include "framework/core/events/persistent_object.h"
#include "framework/core/startup/app.h"
#include "framework/core/ui/fps_meter.h"
#include "framework/services/social/link_config.h"
#include "game/scenes/kit/kit.h"
#include "game/scenes/screens/hud_metrics.h"

namespace Daub {
namespace {

// Panels lie below the console, which is at 200, and the cursor above both, so that it can point
// at either.
constexpr int PANEL_ORDER = 150;
constexpr int CURSOR_ORDER = 250;
// Clear of both rows along the top and of the caption under the lower row.
constexpr float BELOW_TOP_ROWS = Theme::SCREEN_MARGIN + 2 * Hud::ROW_PITCH + Theme::SCREEN_MARGIN;

// Both have to stand out on pale walls as well as on the dark floor.
Node DebugLine() {
    return Node("Line").Set<LineRenderer>([](LineRenderer& line) { line.startColor = line.endColor = Theme::ALERT; });
}

// This text stands in the world and not on a canvas, hence sizes far below those of the labels.
Node DebugText() {
    return Node("Text").With<DebugBillboard>().Set<WorldText>([](WorldText& text) {
        text.fontSize = 0.5F;
        text.outlineWidth = 0.1F;
        text.outlineColor = Theme::INK;
    });
}

Node DebugDrawing() {
    // The line and the text are not children of this node. The managers get them as templates, so
    // a change of look belongs in DebugLine or DebugText.
    return Node("DebugDrawing")
        .Set<PInternal::DebugLineManager>([](auto& lines) { lines.lineTemplate = DebugLine().MakeTemplate(); })
        .Set<PInternal::DebugTextManager>([](auto& texts) { texts.textTemplate = DebugText().MakeTemplate(); });
}

// Grows away from an edge of the screen.
Node DebugColumn(std::string name, Vec2 edge, float offset, std::vector<Node> rows) {
    // Pivot and anchor are the same edge, so that side stays put while rows are added. A positive
    // offset moves the column up: callers pass a negative one at the top and a positive one at the
    // bottom.
    return Column(std::move(name), 8, std::move(rows)).Pivot(edge).At(edge, {0, offset}).Do(InSafeArea()).Inactive();
}

Node LiveLogs() {
    Node line = Label("Line", TextStyle::SMALL_LIGHT).Size({528, 28}).Do(AlignLeft()).Do(NoTags());
    Node logs = DebugColumn("Logs", Anchor::TOP, -BELOW_TOP_ROWS, {line});
    return Node("LiveLogs", {OverlayCanvas("DynamicLogCanvas", PANEL_ORDER, {logs})})
        .With<PInternal::DynamicLogManager>();
}

// The column starts above the height of the ad bar, so a banner does not cover its lowest row. The
// row blocks the pointer, which keeps a drag on the slider from reaching the game behind it.
Node Tunables() {
    // clang-format off
    return Node("Tunables", {
        OverlayCanvas("TunableCanvas", PANEL_ORDER, {
            DebugColumn("Container", Anchor::BOTTOM, Theme::AD_BAR_HEIGHT + Theme::SCREEN_MARGIN, {
                Card("Row", {528, 112}, {
                    Label("Name").Size({320, 32}).Inside(Anchor::TOP_LEFT, {24, 12}).Do(AlignLeft()),
                    Label("Value").Size({144, 32}).Inside(Anchor::TOP_RIGHT, {24, 12}).Do(AlignRight()),
                    Label("Min", TextStyle::CAPTION).Size({72, 32}).AtLeft(16, -16),
                    SliderBar("Slider", 304).At({0, -16}),
                    Label("Max", TextStyle::CAPTION).Size({72, 32}).AtRight(16, -16),
                }).Do(BlocksPointer()).With<Tunable>(),
                PushButton("ShareButton", "Share", ButtonStyle::NEUTRAL, "glyph-share")
                    .OnClick(&TunableManager::OnShareClicked),
            }),
        }),
    }).Set<TunableManager>([](TunableManager& manager) { manager.productName = Config<LinkConfig>().productName; });
    // clang-format on
}

Node RecordingAids() {
    // The picture's fingertip is what points.
    Node cursor = Icon("Cursor", "hand", 112).Pivot({0.4F, 0.92F});
    // The cursor is in a group of its own that starts fully faded out, apart from the canvas,
    // which stays active.
    return Node("Recording",
                {OverlayCanvas("RecordingCursorCanvas", CURSOR_ORDER, {Group("Elements", {cursor}).Do(Fadeable(0))})})
        .With<RecordingManager>()
        .With<RecordingCursor>()
        .With<GrayscaleEffectManager>();
}

Node FrameMeter() {
    Node meter = Label("FpsMeter", TextStyle::LIGHT).Size({64, 32}).AtLeft(8).With<FpsMeter>();
    // The flag is read when this step runs on the canvas. A later change of it does not reach the
    // meter from here.
    return OverlayCanvas("FrameMeterCanvas", PANEL_ORDER, {meter}).Do([](SceneObject& canvas) {
        canvas.SetActive(App::IsFrameMeterEnabled());
    });
}

}  // namespace

Node DeveloperTools() {
    return Node("DeveloperTools", {DebugDrawing(), LiveLogs(), Tunables(), RecordingAids(), FrameMeter()})
        .With<PersistentObject>();
}

}  // namespace Daub
