/*
 * Builds a bar, a dot and a pill from stacked shapes, with later children drawn over earlier ones.
 * The parts have fixed names, such as "Fill" and "Text", by which screens find them to change the
 * amount, so renaming one breaks its users.
 */
#include "game/scenes/kit/indicators.h"

#include "game/scenes/kit/containers.h"
#include "game/scenes/kit/labels.h"
#include "game/scenes/kit/modifiers.h"
#include "game/scenes/kit/shapes.h"

namespace Daub {

Node ProgressBar(std::string name, Vec2 size, Color color, float amount) {
    // Insets track and fill alike, so that the ink layer behind them shows as an even outline.
    const Margin inside = Margin::All(Theme::OUTLINE);
    const Node fill = Rounded("Fill", color.Lighter(0.25F), FULLY_ROUND).Fill(inside).Set<Image>([=](Image& image) {
        image.fill = Image::Fill::HORIZONTAL;
        image.fillAmount = amount;
        image.bottomTint = color.Lighter(0.45F);
    });
    // The label's negative margins make its rectangle 18 units higher than the bar, 50 on the
    // default 32, so the text need not shrink to fit.
    return Group(std::move(name), size,
                 {
                     Rounded("Outline", Theme::INK, FULLY_ROUND),
                     Rounded("Track", Color::Hex(0x4A4D86), FULLY_ROUND).Fill(inside),
                     fill,
                     Label("Text", TextStyle::SMALL_LIGHT).Fill({8, -8, 8, -10}),
                 });
}

Node Badge(std::string name, std::string text, Color color) {
    constexpr float DIAMETER = 40;
    // Discs of 40, 35 and 30 units leave rings 2.5 wide. The centre lies 8 units inside the
    // corner, so the dot reaches 12 past it.
    return Disc(std::move(name), DIAMETER, Theme::INK)
        .Child(Disc("Rim", DIAMETER - 5, Colors::WHITE))
        .Child(Disc("Face", DIAMETER - 10, color).Do(Gradient(color.Lighter(0.6F))))
        .Child(Label("Text", std::move(text), TextStyle::BODY).Fill().Do(FontSize(20)).Set<Text>([](Text& label) {
            // Replaces the ink of BODY, which would be hard to read on a coloured face.
            label.color = Colors::WHITE;
            label.weight = 0.035F;
            label.shadowColor = Theme::INK.WithAlpha(0.45F);
        }))
        .At(Anchor::TOP_RIGHT, {-8, -8})
        .Do(Floating());
}

Node CounterPill(std::string name, std::string_view icon, std::string text, float width) {
    constexpr float HEIGHT = 56;
    // The icon's centre is at 28, so it spans -4 to 60, and the text starts at 60. The pill itself
    // starts at 16, hidden behind the icon.
    constexpr float ICON = 64;
    return Group(std::move(name), {width, HEIGHT},
                 {
                     Rounded("Pill", Theme::INK.WithAlpha(0.8F), FULLY_ROUND).Fill({ICON / 4, 4, 0, 4}),
                     Icon("Icon", icon, ICON).At(Anchor::LEFT, {ICON / 2 - 4, 0}),
                     Label("Text", std::move(text), TextStyle::BUTTON).Fill({ICON - 4, 0, 14, 0}),
                 });
}

}  // namespace Daub
