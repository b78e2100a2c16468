/*
 * Measures the corners of the kit's rounded shapes on the mesh that their images build, before and
 * after a change of size. Shapes with a fixed radius carry a modifier that holds it, while the
 * layers of a button do without one.
 */
#include "engine/ui/image.h"
#include "framework/core/ui/image_ppu_modifier.h"
#include "game/scenes/kit/kit.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

// Spawns a widget on a canvas of its own and steps the game before handing it out, so that a test
// measures it after layout.
class KitShapesTest : public FrameworkTest {
protected:
    SceneObject& Show(const Node& widget) {
        SceneObject& shown = OverlayCanvas("Canvas", 0, {widget}).Spawn().ChildAt(0);
        Step(2);
        return shown;
    }
};

// How far the corners of a sliced image reach in from its left edge, as it is drawn now.
float CornerWidth(const SceneObject& object) {
    UiMesh mesh;
    object.Get<Image>().BuildMesh(mesh);
    return mesh.vertices.at(1).position.x - object.GetRect().LocalRect().min.x;
}

TEST_F(KitShapesTest, ARoundedShapeKeepsItsRadiusAtAnySizeWhereItFits) {
    struct Case {
        Node shape;
        Vec2 size;
        float corner;
        float cornerAtTwiceTheSize;
    };
    // A corner is cut to half the shorter side: the bar, 40 high, gets 20 of its 32, and all 32
    // once it is 80 high. The fully round pill goes on growing, from 50 to 100.
    for (const auto& [shape, size, corner, cornerAtTwiceTheSize] : std::vector<Case>{
             {Rounded("Panel", Colors::WHITE, Theme::PANEL_RADIUS), {460, 300}, 32, 32},
             {RoundedRim("Card", Colors::WHITE, Theme::CARD_RADIUS), {100, 100}, 20, 20},
             {RoundedArea("Bar", Colors::WHITE, 32), {200, 40}, 20, 32},
             {Rounded("Pill", Colors::WHITE, FULLY_ROUND), {300, 100}, 50, 100},
         }) {
        SceneObject& object = Show(Node(shape).Size(size));
        EXPECT_TRUE(object.TryGet<ImagePpuModifier>()) << object.Name();
        EXPECT_NEAR(CornerWidth(object), corner, 0.01) << object.Name();
        object.GetRect().SetSizeDelta(size * 2.0F);
        // The corners are measured again only after a step, which lets the modifier follow the new
        // size.
        Step();
        EXPECT_NEAR(CornerWidth(object), cornerAtTwiceTheSize, 0.01) << object.Name();
    }
}

TEST_F(KitShapesTest, AButtonsSkinTakesItsCornersFromItsRoundnessAlone) {
    const SceneObject& button = Show(PushButton("Go", "GO"));
    for (const char* layer : {"Outline", "Bevel", "TopStroke", "TopStroke/Top"}) {
        EXPECT_FALSE(button.Child(layer).TryGet<ImagePpuModifier>()) << layer;
    }
    // Three fifths of the way to round ends, on a button 88 high.
    EXPECT_NEAR(CornerWidth(button.Child("Bevel")), 26.4, 0.01);
}

}  // namespace
}  // namespace Daub
