/*
 * Builds the look of a slider and of a text field, then adds the engine component that makes each
 * of them work. The parts are plain kit shapes and labels under fixed names. Both widgets have a
 * fixed size, and their parts stretch with it, apart from the knob and the caret.
 */
#include "game/scenes/kit/inputs.h"

#include "engine/ui/input_field.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/slider.h"
#include "game/scenes/kit/kit.h"

namespace Daub {

Node SliderBar(std::string name, float width, Color color) {
    constexpr float HEIGHT = 56;
    // Leaves a track 22 units high in a widget of 56, so that the knob of 38 stands out above and
    // below it.
    constexpr float TRACK_INSET = 17;
    // The fill is thinner than the track by an outline above and below. At the ends the track
    // reaches out by the same amount instead, so the fill can span the full width.
    const float fillInset = TRACK_INSET + Theme::OUTLINE;
    return Group(
               std::move(name), {width, HEIGHT},
               {
                   Rounded("Track", Theme::INK, FULLY_ROUND)
                       .Fill({-Theme::OUTLINE, TRACK_INSET, -Theme::OUTLINE, TRACK_INSET}),
                   Rounded("Fill", color, FULLY_ROUND).Fill({0, fillInset, 0, fillInset}).Set<Image>([](Image& image) {
                       image.fill = Image::Fill::HORIZONTAL;
                   }),
                   // The knob stands out past the track at either end, and is grabbed there too.
                   Knob("Handle", 38).Do(BlocksPointer()),
               })
        .With<Slider>();
}

Node TextBox(std::string name, std::string placeholder, Vec2 size) {
    constexpr float PADDING = 20;
    // The white face lies 3 units inside the rim and has a radius of 15, which keeps the two
    // curves parallel.
    constexpr float RADIUS = 18;
    const Margin line{PADDING, 0, PADDING, 0};
    // A minimum of 0 turns off the shrinking that Label sets up, so long input keeps its size and
    // runs on until the viewport cuts it off. The placeholder still shrinks.
    const auto neverShrinks = [](Text& label) { label.minFontSize = 0; };
    return Group(std::move(name), size,
                 {
                     RoundedRim("Outline", Theme::MIST, RADIUS),
                     Rounded("Face", Colors::WHITE, RADIUS - 3).Fill(Margin::All(3)),
                     Group("Viewport",
                           {
                               Label("Placeholder", std::move(placeholder))
                                   .Fill(line)
                                   .Do(AlignLeft())
                                   .Do(Tinted(Theme::SOFT_INK.WithAlpha(0.7F))),
                               Label("Text").Fill(line).Do(AlignLeft()).Set<Text>(neverShrinks),
                               Plain("Caret", Theme::NEUTRAL).At(Vec2(0)).Size({3, 30}),
                           })
                         .Set<RectMask>([](RectMask& mask) {
                             // Half of the text's own inset, so that letters and the caret at
                             // either end of the line are not cut.
                             mask.padding = {PADDING / 2, 0, PADDING / 2, 0};
                         }),
                 })
        .With<InputField>();
}

}  // namespace Daub
