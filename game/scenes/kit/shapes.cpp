/*
 * Builds the kit's pictures as node descriptions on a few shared builders. Icon fits a sprite into
 * a square, and discs, glyphs and rays start from it; Plain fills the parent with one colour, and
 * the Sliced helpers make that a bordered sprite. A later Set adds to the same Image, so Glyph
 * keeps Icon's sprite and tint.
 */
#include "game/scenes/kit/shapes.h"

#include "engine/ui/sprite_atlas.h"
#include "framework/core/ui/image_ppu_modifier.h"
#include "framework/core/ui/ui_decorations.h"
#include "game/scenes/kit/containers.h"

namespace Daub {
namespace {

constexpr float GLYPH_OUTLINE = 2.2F;
constexpr float GLYPH_DROP = 0.045F;
constexpr float SHADOW_REACH = 30;
constexpr float SHADOW_DROP = 14;
constexpr float SHADOW_BORDER = 64;
constexpr float RAYS_PERIOD = 18;

Node Sliced(std::string name, const Sprite& sprite, Color color, bool drawsCenter) {
    return Plain(std::move(name), color).Set<Image>([=](Image& image) {
        image.sprite = sprite;
        image.sliced = true;
        image.drawsCenter = drawsCenter;
    });
}

// The sprite is drawn at the density that makes its border, and so its corners, `radius` units wide at any size.
Node Sliced(std::string name, std::string_view spriteName, Color color, float radius, bool drawsCenter) {
    const Sprite sprite = FindSprite(spriteName);
    // With a 64-pixel border and both pixel densities equal, a radius of 32 gives 2, which halves
    // the border to 32 units. Only the left border is read, so even corners need equal borders,
    // and the radius must not be zero.
    const float density = sprite.border.left * Image::REFERENCE_PIXELS_PER_UNIT / (sprite.pixelsPerUnit * radius);
    return Sliced(std::move(name), sprite, color, drawsCenter).With<ImagePpuModifier>(density);
}

}  // namespace

Node Icon(std::string name, std::string_view sprite, float size, Color tint) {
    return Node(std::move(name)).Size(Vec2(size)).Set<Image>([tint, found = FindSprite(sprite)](Image& image) {
        image.sprite = found;
        image.color = tint;
        image.preserveAspect = true;
    });
}

Node Glyph(std::string name, std::string_view sprite, float size) {
    return Icon(std::move(name), sprite, size).Set<Image>([size](Image& image) {
        image.outlineColor = Theme::INK;
        image.outlineWidth = GLYPH_OUTLINE;
        image.outlineDrop = size * GLYPH_DROP;
    });
}

Node Disc(std::string name, float diameter, Color color) {
    return Icon(std::move(name), "shape-circle", diameter, color);
}

Node Knob(std::string name, float diameter) {
    // At a diameter of 40 the ink disc is 47 wide. The face, 35.2 wide and 2 off centre, reaches
    // 19.6 of the side's 20, so it stays inside and leaves a thicker edge of mist opposite.
    return Disc(std::move(name), diameter + 2 * Theme::OUTLINE, Theme::INK)
        .Child(Disc("Side", diameter, Theme::MIST))
        .Child(Disc("Face", diameter * 0.88F, Colors::WHITE).At({0, diameter * 0.05F}));
}

Node Wordmark(std::string name) {
    const Node splat = Icon("Splat", "splat", 28, Theme::SOFT_INK);
    return Row(std::move(name), 24, {splat, Icon("Logo", "logo", 96), splat});
}

Node Plain(std::string name, Color color) {
    return Node(std::move(name)).Fill().Set<Image>([color](Image& image) { image.color = color; });
}

Node Rounded(std::string name, Color color, float radius) {
    return Sliced(std::move(name), "shape-rounded", color, radius, true);
}

Node RoundedRim(std::string name, Color color, float radius) {
    return Sliced(std::move(name), "shape-rounded", color, radius, false);
}

Node RoundedSkinLayer(std::string name, Color color, bool drawsCenter) {
    return Sliced(std::move(name), FindSprite("shape-rounded"), color, drawsCenter);
}

Node RoundedArea(std::string name, Color color, float radius) {
    // The inset is one unit less than the radius, so the middle overlaps the rim and no gap shows.
    // A translucent colour would look denser along that overlap.
    return RoundedRim(std::move(name), color, radius).Child(Plain("Middle", color).Fill(Margin::All(radius - 1)));
}

Node DropShadow() {
    // Negative margins reach past the parent: 30 at the sides, 16 above and 44 below, which is a
    // growth of 30 moved down by 14.
    return Sliced("Shadow", "shape-shadow", Color::Hex(0x12132E).WithAlpha(0.4F), SHADOW_BORDER, false)
        .Fill({-SHADOW_REACH, SHADOW_DROP - SHADOW_REACH, -SHADOW_REACH, -SHADOW_DROP - SHADOW_REACH});
}

Node Rays(std::string name, float diameter, Color color) {
    return Icon(std::move(name), "rays", diameter, color).Set<RotatingUiElement>([](RotatingUiElement& rotation) {
        rotation.period = RAYS_PERIOD;
    });
}

}  // namespace Daub
