/*
 * Spawns small canvases and drives them with simulated touches, keys, text and scrolling, then
 * checks what was hit, what the widgets report and what would be drawn. Show spawns the camera and
 * the canvas and keeps the canvas in root, from which Paint collects the draw list. Pointer
 * positions are in pixels while sizes and scroll offsets are in canvas units, so most expected
 * numbers involve the factor 0.75. Input is queued first and takes effect only when a step runs.
 */
#include "engine/ui/canvas.h"

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_atlas.h"
#include "game/scenes/kit/kit.h"
#include "tests/support/engine_test.h"
#include "tests/support/ui_pointer.h"
#include "tools/driver/allocation_counter.h"

namespace Daub {
namespace {

// The picture is 540 x 960, so a canvas unit is three quarters of a pixel.
const Vec2 MIDDLE{270, 480};

class CanvasTest : public WithPointer<EngineTest> {
protected:
    SceneObject& Show(std::vector<Node> children) {
        UiCamera().Spawn();
        root = MainCanvas(std::move(children)).Spawn();
        Step(2);
        return *root;
    }
    // 200 x 100 units are 150 x 75 pixels, so a button in the middle reaches 75 pixels to either
    // side: a tap at 74 hits and one at 76 misses.
    Node Counted(std::string name) {
        return Group(std::move(name), {200, 100}).OnClick([this] { ++clicks; });
    }
    OverlayList Paint() const {
        OverlayList list;
        root->Get<Canvas>().AppendTo(list);
        return list;
    }
    void Press(KeyboardKey key) {
        InputDevices::Current().QueueKey(key, true);
        InputDevices::Current().QueueKey(key, false);
        Step(2);
    }
    void Type(std::string text) {
        InputDevices::Current().QueueText(std::move(text));
        Step();
    }

    Ref<SceneObject> root;
    int clicks = 0;
};

TEST_F(CanvasTest, AClickNeedsAnUncoveredInteractableButtonAndARelease) {
    SceneObject& canvas = Show({Group("Screen", {Counted("Button")}).Do(Fadeable()), Backdrop().Inactive()});
    auto& group = canvas.Child<CanvasGroup>("Screen");
    Tap(MIDDLE + Vec2(74, 0));
    EXPECT_EQ(clicks, 1);

    Tap(MIDDLE + Vec2(76, 0));
    Drag(MIDDLE, {0, 0}, 2);
    Finger(TouchPhase::BEGAN, MIDDLE);
    Finger(TouchPhase::CANCELED, MIDDLE);
    // Each flag must stop the click by itself, so it is set back before the next one is cleared.
    for (bool* flag :
         {&group.interactable, &group.blocksRaycasts, &canvas.Child<Button>("Screen/Button").interactable}) {
        *flag = false;
        Tap(MIDDLE);
        *flag = true;
    }
    canvas.Child("Backdrop").SetActive(true);
    Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, MasksNestedCanvasesAndCanvasOrderDecideWhatIsHit) {
    // Half the mask is 15 pixels. A point 30 to the right is therefore still over the button, but
    // clipped away.
    SceneObject& canvas = Show({Group("Mask", {40, 40}, {Counted("Button")}).Do(Clipped()).With<Canvas>()});
    EXPECT_EQ(Canvas::Raycast(MIDDLE), &canvas.Child("Mask/Button"));
    EXPECT_EQ(Canvas::Raycast(MIDDLE + Vec2(30, 0)), nullptr);

    SceneObject& top = OverlayCanvas("Top", 0, {Backdrop()}).Spawn();
    EXPECT_EQ(Canvas::Raycast(MIDDLE), &top.Child("Backdrop"));
    top.DestroyNow();
    canvas.Child<Canvas>("Mask").SetEnabled(false);
    EXPECT_EQ(Canvas::Raycast(MIDDLE), nullptr);
}

TEST_F(CanvasTest, ACopiedButtonCallsTheComponentOfItsOwnCopy) {
    struct Tally : Component {
        int total = 0;
        void Add(int amount) { total += amount; }
    };
    // The handler belongs to the Tally on the parent Row. A copied button has to find the Tally of
    // its own Row, and a listener added at run time is not copied along.
    SceneObject& canvas = Show({Group("Row", {Group("Button", {50, 50}).OnClick(&Tally::Add, 3)}).With<Tally>()});
    canvas.Child<Button>("Row/Button").onClick.Add([this] { ++clicks; });
    SceneObject& copy = canvas.Child("Row").Instantiate(&canvas);
    Tap(copy.Child("Button"));
    EXPECT_EQ(copy.Get<Tally>().total, 3);
    EXPECT_EQ(canvas.Child<Tally>("Row").total, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasTest, DraggingAListScrollsGlidesAndSwallowsTheClick) {
    auto& list = Show({ScrollList("List", 0, std::vector(40, Counted("Item")))}).Child<ScrollView>("List");
    Drag(MIDDLE, MIDDLE + Vec2(0, 150), 6);
    const float released = list.Offset();
    // 150 pixels of dragging are 200 canvas units of scrolling.
    EXPECT_NEAR(released, 200, 40);
    RunFor(4);
    EXPECT_GT(list.Offset(), released + 300);
    EXPECT_EQ(clicks, 0);
    // Three pixels are too few to count as a drag, so this press still clicks.
    Drag(MIDDLE, MIDDLE + Vec2(0, 3), 1);
    EXPECT_EQ(clicks, 1);

    list.SetNormalizedPosition({1, 1});
    Drag(MIDDLE, MIDDLE - Vec2(0, 300), 6);
    EXPECT_LT(list.Offset(), 0);
    RunFor(2);
    EXPECT_NEAR(list.Offset(), 0, 0.02);
    // A huge scroll stops at the bottom. The content is 4016 units high, 4000 of them items, and
    // the view is 1280, which is 960 pixels.
    InputDevices::Current().QueueScroll(-1000);
    Step();
    EXPECT_NEAR(list.Offset(), 4016 - 1280, 0.02);
}

TEST_F(CanvasTest, PagesSnapBackTurnOnAFlickAndStopAtTheEnds) {
    SceneObject& canvas = Show({Pages("Pages", {Group("A"), Group("B"), Group("C")})});
    auto& pages = canvas.Child<PagedView>("Pages");
    std::vector<int> changes;
    pages.onPageChanged.Add([&](int page) { changes.push_back(page); });
    // This drag is too slow to be a flick and snaps back. The quick one after it pulls towards a
    // page before the first, which does not exist.
    Drag(MIDDLE, MIDDLE - Vec2(60, 0), 60);
    Drag(MIDDLE, MIDDLE + Vec2(60, 0), 3);
    RunFor(1);
    EXPECT_TRUE(changes.empty());
    Drag(MIDDLE, MIDDLE - Vec2(60, 0), 3);
    // Pages count from 0, so 9 is cut to 2, the last one.
    pages.GoToPage(9);
    RunFor(1);
    EXPECT_THAT(changes, testing::ElementsAre(1, 2));
    EXPECT_NEAR(UiEventSystem::ScreenCenterOf(canvas.Child("Pages/Content/C")).x, MIDDLE.x, 0.1);
}

TEST_F(CanvasTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = Show({SliderBar("Slider", 400)}).Child<Slider>("Slider");
    slider.minValue = 10;
    slider.maxValue = 20;
    // The bar is 300 pixels wide, so 75 right of its middle is 225 / 300 of the range: 10 + 7.5.
    Tap(MIDDLE + Vec2(75, 0));
    EXPECT_NEAR(slider.Value(), 17.5, 0.01);
    Drag(MIDDLE, {0, 0}, 3);
    EXPECT_EQ(slider.Value(), 10);
    // The press lands 10 pixels beyond the left end of the bar and still takes hold.
    Drag(MIDDLE - Vec2(160, 0), MIDDLE, 3);
    EXPECT_NEAR(slider.Value(), 15, 0.01);
}

TEST_F(CanvasTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    auto& field = Show({TextBox("Field")}).Child<InputField>("Field");
    field.characterLimit = 4;
    std::string submitted;
    field.onSubmit.Add([&](const std::string& text) { submitted = text; });
    Type("unheard");
    Tap(MIDDLE);
    EXPECT_TRUE(InputField::IsAnyFocused());
    // The limit counts characters, not bytes, and keeps "aé€b". Left and Backspace then remove the
    // three-byte "€", typing gives "aéxb", and Home with Delete takes the "a".
    Type("aé€bcd");
    Press(KeyboardKey::LEFT_ARROW);
    Press(KeyboardKey::BACKSPACE);
    Type("x");
    Press(KeyboardKey::HOME);
    Press(KeyboardKey::DELETE);
    Press(KeyboardKey::RETURN);
    EXPECT_EQ(submitted, "éxb");
    Tap({5, 5});
    EXPECT_FALSE(InputField::IsAnyFocused());
}

TEST_F(CanvasTest, AFieldRefusesWhatCannotBeDrawnAsItIsTyped) {
    auto& field = Show({TextBox("Field")}).Child<InputField>("Field");
    std::vector<std::string> changes;
    field.onChanged.Add([&](const std::string& text) { changes.push_back(text); });
    Tap(MIDDLE);
    Type("Иван");
    // Only the space in this input can be drawn. It is kept, and the whole input is reported as
    // one change.
    Type(" שרה\u0378");
    Type("山田");
    EXPECT_EQ(field.Value(), "Иван 山田");
    EXPECT_EQ(changes, (std::vector<std::string>{"Иван", "Иван ", "Иван 山田"}));
}

TEST_F(CanvasTest, ALongTextShowsItsBeginningUnlessItIsBeingEdited) {
    auto& field = Show({TextBox("Field", "", {200, 50})}).Child<InputField>("Field");
    const SceneObject& text = *field.Object().Find("Viewport/Text");
    // The resting position is the reference: a negative shift means the text has moved left to
    // show its end.
    const float rest = text.GetRect().AnchoredPosition().x;
    const auto shift = [&] { return text.GetRect().AnchoredPosition().x - rest; };
    field.SetValue("Konstantinopolitanischer");
    Step();
    EXPECT_EQ(shift(), 0);
    Tap(MIDDLE);
    Press(KeyboardKey::END);
    EXPECT_LT(shift(), -50);
    Tap({5, 5});
    EXPECT_EQ(shift(), 0);
}

TEST_F(CanvasTest, LayoutsFitTheirActiveChildren) {
    const Node cell = Group("Cell", {40, 20});
    // The row is 40 + 5 + 40 = 85 wide, as the inactive cell takes neither room nor a gap. The
    // grid is 2 * 30 + 4 = 64 each way, so the height is 20 + 10 + 64 = 94. The third grid cell,
    // alone in its line, is centred there.
    SceneObject& canvas = Show({Column("Column", 10,
                                       {Row("Row", 5, {cell, Node(cell).Inactive(), cell}),
                                        CellGrid("Grid", 2, {30, 30}, 4, {cell, cell, cell})})
                                    .AtTop(8)});
    SceneObject& column = canvas.Child("Column");
    EXPECT_EQ(column.GetRect().Size(), Vec2(85, 94));
    EXPECT_EQ(column.GetRect().OffsetMax().y, -8);
    EXPECT_EQ(column.Child("Row").LocalPosition().y, 37);
    EXPECT_EQ(Vec2(column.Child("Grid").ChildAt(2).LocalPosition()), Vec2(0, -17));
    column.Child("Row").ChildAt(1).SetActive(true);
    // No step runs before the size is read, so the layout has to be redone here.
    LayOutNow(column);
    EXPECT_EQ(column.GetRect().Size().x, 130);
}

TEST_F(CanvasTest, BatchesOnlyWhatDoesNotOverlap) {
    const auto labelled = [](float y) { return Icon("Icon", "gem", 60).Child(Label("Text", "7").Fill()).At({0, y}); };
    SceneObject& canvas = Show({labelled(0), labelled(100), labelled(200)});
    EXPECT_EQ(Paint().items.size(), 2);
    // The third icon now covers the first label and cannot join the earlier icons without sinking
    // beneath it. That makes four draws: two icons, two labels, icon, label.
    canvas.ChildAt(2).GetRect().SetAnchoredY(0);
    const OverlayList list = Paint();
    ASSERT_EQ(list.items.size(), 4);
    EXPECT_EQ(list.items[2].texture, FindSprite("gem").texture.get());
}

TEST_F(CanvasTest, AModelTakesItsTurnWithTheClipAndAlphaAboveIt) {
    const Node slot = ModelSlot("Slot", 50, Node("Model").With<MeshRenderer>());
    Show({Backdrop(), Group("Mask", {80, 40}, {slot}).Do(Clipped()).Do(Fadeable(0.5F)), Backdrop()});
    const OverlayList list = Paint();
    // The model must be drawn between the two backdrops, so these cannot share one item. Its clip
    // is in pixels: 80 units become 60.
    ASSERT_EQ(list.items.size(), 3);
    EXPECT_EQ(list.items[1].object, &root->Child("Mask/Slot/Model"));
    EXPECT_EQ(list.items[1].alpha, 0.5F);
    EXPECT_NEAR(list.items[1].clip.size.x, 60, 0.01);
}

TEST_F(CanvasTest, AnIdleScreenAllocatesNothing) {
    Show({Backdrop(), Banner("Banner", "WELL DONE"),
          Panel(
              "Panel", {500, 600}, {"Title"},
              {ScrollList("List", 8, {PushButton("Go", "A long line of text")}), Pages("Pages", {TextBox("Field")})})});
    OverlayList list = Paint();
    const int64_t before = AllocationCount();
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        // Clearing keeps the capacity that the first Paint gave these vectors, so refilling them
        // needs no new memory.
        list.vertices.clear();
        list.indices.clear();
        list.items.clear();
        root->Get<Canvas>().AppendTo(list);
    }
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace

}  // namespace Daub
