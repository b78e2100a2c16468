/*
 * Builds the buttons of the kit, most of them on one layered skin. Skinned stacks outline, bevel,
 * rim and top face and adds the press behaviour; BevelButton and RoundButton put their content on
 * it, and PushButton and CloseButton build on those two. SkinColor works out the shades from a
 * single colour and finds the layers by name, so the names in Skinned and the paths in SkinColor
 * have to change together. LinkButton and ToggleSwitch do without the skin.
 */
#include "game/scenes/kit/buttons.h"

#include <array>

#include "framework/common_ui/ui_button.h"
#include "framework/core/ui/ad_icon.h"
#include "framework/core/ui/toggle_button.h"
#include "game/scenes/kit/containers.h"
#include "game/scenes/kit/labels.h"
#include "game/scenes/kit/modifiers.h"
#include "game/scenes/kit/shapes.h"

namespace Daub {
namespace {

constexpr float BEVEL = 9;
constexpr float RIM = 3;
constexpr float SIDE_PADDING = 16;
constexpr float CONTENT_GAP = 10;
constexpr float ICON_SIZE = 48;
// Of a square that an icon has to itself, the share that a glyph takes, since glyphs look larger.
constexpr float GLYPH_SHARE = 0.8F;

Color ColorOf(ButtonStyle style) {
    // In the order of ButtonStyle, whose value is the index. A new style needs its colour at the
    // same place; without one, `at` throws instead of reading past the end.
    constexpr std::array COLORS{Theme::GO, Theme::VIDEO, Theme::NEUTRAL, Theme::ALERT, Theme::GEM};
    return COLORS.at(static_cast<size_t>(style));
}

Node ButtonIcon(std::string_view sprite, float size) {
    // The prefix of the sprite's name decides: at size 48 a glyph is drawn at 38.4, and another
    // icon at the full 48.
    return sprite.starts_with("glyph-") ? Glyph("Icon", sprite, size * GLYPH_SHARE) : Icon("Icon", sprite, size);
}

// UiButton gives the layers their places and their corners, and SkinColor their colours.
Node Skinned(std::string name, Color color, float roundness, float bevel, std::vector<Node> decorations) {
    // INK lasts on the outline alone, since SkinColor repaints the other two. The layers float
    // because BevelButton lays out the children of this same node in a row, where they would
    // otherwise take up places beside the content.
    const auto layer = [](const char* layerName) {
        return RoundedSkinLayer(layerName, Theme::INK, false).Do(Floating());
    };
    Node top = RoundedSkinLayer("Top", color).Children(std::move(decorations));
    return Group(std::move(name), BUTTON_SIZE,
                 {layer("Outline").Fill(Margin::All(-Theme::OUTLINE)), layer("Bevel"), layer("TopStroke").Child(top)})
        .Set<UiButton>([=](UiButton& skin) {
            skin.roundness = roundness;
            skin.bevelThickness = bevel;
            skin.innerStrokeThickness = RIM;
        })
        .Do(SkinColor(color))
        .Do(Pressable())
        .Set<Button>([](Button& button) { button.greysOut = true; });
}

// The face leaves 4 units free at the top, where the darker shape behind it shows as a shadow, so
// the track looks sunk.
Node Track(std::string name, Color color) {
    constexpr float INNER_SHADOW = 4;
    return Rounded(std::move(name), Theme::Shade(color), FULLY_ROUND)
        .Child(Rounded("Face", color, FULLY_ROUND).Fill({0, INNER_SHADOW, 0, 0}));
}

}  // namespace

Node::Step SkinColor(Color color) {
    // Every shade is computed from `color` and none from what the layer had before, so the step
    // can be applied again to recolour a button without the shades drifting.
    return [color](SceneObject& button) {
        button.Child<Image>("Bevel").color = Theme::Shade(color);
        button.Child<Image>("TopStroke").color = color.Lighter(0.45F);
        button.Child<Image>("TopStroke").bottomTint = color.Lighter(0.55F);
        button.Child<Image>("TopStroke/Top").color = color.Lighter(0.12F);
        button.Child<Image>("TopStroke/Top").bottomTint = color.Lighter(0.74F);
    };
}

Node BevelButton(std::string name, Color color, std::vector<Node> content, float roundness) {
    const Node glint = Rounded("Glint", Colors::WHITE.WithAlpha(0.7F), FULLY_ROUND)
                           .Size({17, 8})
                           .At(Anchor::TOP_LEFT, {17, -12})
                           .Rotation({0, 0, 32});
    return Skinned(std::move(name), color, roundness, BEVEL, {glint})
        .Children(std::move(content))
        .Set<HorizontalLayout>([](HorizontalLayout& row) {
            row.spacing = CONTENT_GAP;
            // Centres the row on the raised face and not on the whole button: with 10 of 88 units
            // kept free at the bottom, the content sits 5 above the middle.
            row.padding.bottom = BEVEL + 1;
        });
}

Node ButtonLabel(std::string name, std::string text, float reserved) {
    return Label(std::move(name), std::move(text), TextStyle::BUTTON).Size({0, 80}).Set<Text>([reserved](Text& label) {
        label.fitWidth = true;
        // Padding on both sides comes on top of `reserved`. With nothing reserved, a button 280
        // wide leaves 280 - 32 = 248 for the text.
        label.reservedWidth = reserved + 2 * SIDE_PADDING;
    });
}

Node VideoBadge(float size) {
    return Icon("AdIcon", "video-badge", size)
        .Child(Label("Text", "AD", TextStyle::LIGHT).Fill().Inactive())
        .With<AdIcon>();
}

Node PushButton(std::string name, std::string text, ButtonStyle style, std::string_view icon) {
    std::vector<Node> content;
    if (style == ButtonStyle::VIDEO) content.push_back(VideoBadge(ICON_SIZE));
    if (!icon.empty()) content.push_back(ButtonIcon(icon, ICON_SIZE));
    // The size is taken before the label itself is added, so it counts the icons alone. One icon
    // reserves 48 + 10 = 58 and leaves the text 190; a video button with an icon as well reserves
    // 116 and leaves 132.
    content.push_back(
        ButtonLabel("Text", std::move(text), static_cast<float>(content.size()) * (ICON_SIZE + CONTENT_GAP)));
    return BevelButton(std::move(name), ColorOf(style), std::move(content));
}

Node LinkButton(std::string name, std::string text, Color color) {
    const TextStyle style = color == Colors::WHITE ? TextStyle::LIGHT : TextStyle::BODY;
    return Group(std::move(name), {BUTTON_SIZE.x, SMALL_BUTTON_SIZE.y},
                 {Label("Text", std::move(text), style).Fill().Do(FontSize(26)).Do(Tinted(color))})
        .Do(Pressable());
}

Node RoundButton(std::string name, std::string_view icon, ButtonStyle style, float diameter) {
    // In proportion to the diameter, unlike the fixed BEVEL: at 72 it is about 6.1. The icon moves
    // up by 0.6 of that, about 3.7, to look centred on the raised face.
    const float bevel = diameter * 0.085F;
    return Skinned(std::move(name), ColorOf(style), 1, bevel, {})
        .Size(Vec2(diameter))
        .Child(ButtonIcon(icon, diameter * 0.74F).At({0, bevel * 0.6F}));
}

Node CloseButton(std::string name) {
    return RoundButton(std::move(name), "glyph-close", ButtonStyle::ALERT).At(Anchor::TOP_RIGHT, {-18, -14});
}

Node ToggleSwitch(std::string name) {
    constexpr float KNOB = 48;
    constexpr float TRACK_INSET = 14;
    // Leaves a track 44 high in a switch of 72. The knob, at 48, stands out 2 units above and
    // below it, and the outline follows the track with the same inset less its own width.
    const Margin track{0, TRACK_INSET, 0, TRACK_INSET};
    const float rim = Theme::OUTLINE;
    return Group(
               std::move(name), {116, 72},
               {
                   Rounded("Outline", Theme::INK, FULLY_ROUND).Fill({-rim, TRACK_INSET - rim, -rim, TRACK_INSET - rim}),
                   Track("On", Theme::GO).Fill(track),
                   Track("Off", Color::Hex(0xA9ABD0)).Fill(track).Inactive(),
                   Label("Text", "ON", TextStyle::SMALL_LIGHT).Size({60, 32}),
                   Knob("Toggle", KNOB),
               })
        .Do(Pressable())
        .With<ToggleButton>();
}

}  // namespace Daub
