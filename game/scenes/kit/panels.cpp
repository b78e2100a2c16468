/*
 * Builds panels, cards and ribbons out of stacked rounded shapes. A face that stops short of the
 * lower edge leaves a darker lip in view, which gives the sheet its thickness. Children are drawn
 * in the order in which they are added, so shadows, rays and ribbon tails go in first, then the
 * slab, then the content. The titled panel adds its ribbon to the children and hands over to the
 * plain one.
 */
#include "game/scenes/kit/panels.h"

#include "game/scenes/kit/containers.h"
#include "game/scenes/kit/labels.h"
#include "game/scenes/kit/modifiers.h"
#include "game/scenes/kit/shapes.h"

namespace Daub {
namespace {

// How much of the lip shows below the face of a panel.
constexpr float PANEL_LIP = 10;
constexpr float CARD_LIP = 6;
constexpr float RIBBON_RADIUS = 16;
constexpr float RIBBON_LIP = 7;
// Leaves the corners of a panel to the ribbon's ends and a close button.
constexpr float TITLE_INSET = 96;
constexpr float MAX_TITLE_WIDTH = 340;
const Vec2 BANNER_SIZE{424, 108};

// The layers of a thick, outlined sheet that fills its parent. Only the topmost is drawn whole.
std::vector<Node> Slab(Color face, Color side, float radius, float lip) {
    // From back to front. The outline reaches out past the sheet, and its radius grows by the same
    // amount to keep the corners parallel.
    return {
        RoundedRim("Outline", Theme::INK, radius + Theme::OUTLINE).Fill(Margin::All(-Theme::OUTLINE)),
        RoundedRim("Lip", side, radius),
        Rounded("Face", face, radius).Fill({0, 0, 0, lip}),
    };
}

Node RibbonTail(std::string name, Color color, float height, float side) {
    // At a ribbon height of 80 the tail is 76 wide. Centred 2.28 units beyond the ribbon's end, it
    // sticks out by about 40.
    const float size = height * 0.95F;
    // The picture is that of the left tail, and a scale of -1 mirrors it for the right. The child
    // "Face" is mirrored along with it.
    return Icon(std::move(name), "shape-ribbon-tail-outline", size, Theme::INK)
        .Child(Icon("Face", "shape-ribbon-tail", size, Lerp(color, Theme::Shade(color), 0.7F)))
        .At({(1 + side) / 2, 0.5F}, {side * size * 0.03F, -height * 0.3F})
        .Scale({-side, 1, 1});
}

Node RibbonOver(Node behind, std::string text, Color color, Vec2 size, TextStyle style) {
    // Children that the node already has stay at the very back. The tails come before the slab,
    // which covers their inner halves, and the gradient comes last because it looks for the slab's
    // "Face".
    return behind.Size(size)
        .Children({RibbonTail("LeftTail", color, size.y, -1), RibbonTail("RightTail", color, size.y, 1)})
        .Children(Slab(color.Lighter(0.14F), Theme::Shade(color), RIBBON_RADIUS, RIBBON_LIP))
        .Child(Rounded("Sheen", Colors::WHITE.WithAlpha(0.35F), FULLY_ROUND)
                   .Size({0, 5})
                   .At(Anchor::TOP, {0, -7})
                   .FillWidth(14, 14))
        .Child(Label("Text", std::move(text), style).Fill({20, 0, 20, RIBBON_LIP}))
        .Do(OnChild("Face", Gradient(color.Lighter(0.74F))));
}

Color SideOf(Color face) {
    // Multiplying darkens red and green more than blue, so the side is a cooler shade of the face.
    // White becomes D6D4EC.
    return face * Color::Hex(0xD6D4EC);
}

}  // namespace

Node Backdrop(std::string name, Color color) {
    return Plain(std::move(name), color).Do(BlocksPointer());
}

Node Panel(std::string name, Vec2 size, std::vector<Node> children) {
    // The group has no picture of its own, so BlocksPointer gives it a clear one, which stops taps
    // between the widgets from reaching the backdrop.
    return Group(std::move(name), size, {DropShadow()})
        .Children(Slab(Theme::PAPER, Theme::MIST, Theme::PANEL_RADIUS, PANEL_LIP))
        .Children(std::move(children))
        .Do(BlocksPointer())
        .Do(PopIn());
}

Node Panel(std::string name, Vec2 size, const PanelTitle& title, std::vector<Node> children) {
    // A panel 480 wide gets a ribbon of 288, and one of 640 would get 448 but is held to 340. The
    // panel must be wider than 192 to leave the ribbon any width.
    const Vec2 ribbon(std::min(size.x - 2 * TITLE_INSET, MAX_TITLE_WIDTH), 80);
    // First among the children, so that the rest of the content, such as a close button, is drawn
    // over it.
    children.insert(children.begin(), TitleRibbon("Title", title.text, title.color, ribbon).At(Anchor::TOP, {0, 8}));
    return Panel(std::move(name), size, std::move(children));
}

Node Card(std::string name, Vec2 size, std::vector<Node> children, Color color) {
    return RoundedRim(std::move(name), SideOf(color), Theme::CARD_RADIUS)
        .Size(size)
        .Child(Rounded("Face", color, Theme::CARD_RADIUS).Fill({0, 0, 0, CARD_LIP}))
        .Children(std::move(children));
}

Node Well(std::string name, Vec2 size, std::vector<Node> children, Color color) {
    return Card(std::move(name), size, std::move(children), color).Do(OnChild("Face", [](SceneObject& face) {
        // Moves the face to the lower edge and ends it 3 units below the upper one, so the dark
        // side shows above it and the tile looks sunken.
        face.GetRect().SetOffsets(Vec2(0), {0, -CARD_LIP / 2});
    }));
}

Node TitleRibbon(std::string name, std::string text, Color color, Vec2 size) {
    return RibbonOver(Node(std::move(name)), std::move(text), color, size, TextStyle::TITLE);
}

Node Banner(std::string name, std::string text, Color color) {
    const Node rays = Rays("Rays", 560, Color::Hex(0xFFF2B8).WithAlpha(0.7F));
    // The rays are in the node before RibbonOver adds its layers, and so lie behind the whole
    // ribbon.
    return RibbonOver(Node(std::move(name), {rays}), std::move(text), color, BANNER_SIZE, TextStyle::BANNER);
}

}  // namespace Daub
