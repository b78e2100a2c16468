/*
 * Shows and hides screens through a manager and checks the stack, the callbacks, the fades and the
 * touches that reach them. The fixture builds a canvas with a shop that demands data, a wait
 * overlay and a plain group, then restarts the level once, so the tests start from a level that
 * has already been through a restart. The shop writes its callbacks into a string, which makes
 * their order and number visible.
 */
#include "engine/core/display.h"
#include "engine/time/time.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/ui/wait_overlay.h"
#include "game/scenes/kit/kit.h"
#include "tests/support/framework_test.h"
#include "tests/support/ui_pointer.h"

namespace Daub {
namespace {

using testing::ElementsAre;

struct Shop : UiElement {
    std::string calls;

    void OnShow() override { calls += "show "; }
    void OnShow(const std::any& data) override { calls += std::to_string(std::any_cast<int>(data)) + " "; }
    void OnHide() override { calls += "hide "; }
    bool OnShowRequiresData() const override { return true; }
};

struct Manager : UiManagerBase {
    std::string said;

    // Exposed methods are called by name with loosely typed arguments, which Invoke has to match
    // to the text and number of Say.
    void Init() override { Expose("Say", &Manager::Say); }
    void Say(const std::string& text, int number) { said += text + std::to_string(number); }
};

class ScreensTest : public WithPointer<FrameworkTest> {
protected:
    void SetUp() override {
        // Set before the canvas is spawned, so that the layout meets the inset and the density
        // from its first frame.
        Display::Current().safeInsets.top = 30;
        Display::Current().dpi = 480;
        UiCamera().Spawn();
        const Node canvasLayout = MainCanvas({
            Screen<Shop>("Shop", {PushButton("Buy", "BUY").AtTop(0).Do(InSafeArea()), SafeArea("Safe", {})}),
            Screen<WaitOverlay>("Wait", {Backdrop()}).With<Canvas>(),
            Group("Plain"),
        });
        manager = Node("Manager", {canvasLayout}).With<Manager>().Spawn().Get<Manager>();
        canvas = manager->Object().Child("Canvas");
        shop = canvas->Child<Shop>("Shop");
        Step();
        RestartLevel();
    }

    Ref<Manager> manager;
    Ref<SceneObject> canvas;
    Ref<Shop> shop;
};

TEST_F(ScreensTest, TheStackKeepsTheOrderOfFirstShowingUntilARestart) {
    // Not shown yet, so no "hide" appears in the calls.
    manager->Hide<Shop>();
    manager->Show<Shop>(false, true, 1, 7);
    const Ref<UiElement> wait = manager->Show("Wait");
    // Showing the shop again passes the new data but leaves it below the wait overlay, where its
    // first showing put it.
    manager->Show<Shop>(false, true, 1, 8);
    EXPECT_THAT(manager->Stack(), ElementsAre(Ref<UiElement>(shop), wait));

    RestartLevel();
    EXPECT_EQ(shop->calls, "7 8 hide ");
    EXPECT_TRUE(manager->Stack().empty());
    EXPECT_FALSE(shop->Object().IsActive());
    // The overlay's object stays active after the restart. Its backdrop is what no longer counts
    // as active.
    EXPECT_TRUE(wait->Object().IsActive());
    EXPECT_FALSE(Ui::IsActive(wait->Object().Child("Backdrop")));
    EXPECT_EQ(wait->Object().Child("Backdrop").GetLayer(), Layer::DEFAULT);
}

TEST_F(ScreensTest, RestartsCompoundNeitherTheSafeAreaNorTheDragThreshold) {
    // The second restart, after the one in SetUp. The inset of 30 pixels is 40 canvas units, and
    // applying it twice would give -80.
    RestartLevel();
    EXPECT_EQ(UiEventSystem::Current().dragThreshold, 30);
    EXPECT_FLOAT_EQ(canvas->Child("Shop/Buy").GetRect().OffsetMax().y, -40);
    EXPECT_FLOAT_EQ(canvas->Child("Shop/Safe").GetRect().OffsetMax().y, -40);
    EXPECT_EQ(canvas->Child("Shop/Safe").GetRect().OffsetMin().y, 0);
}

TEST_F(ScreensTest, MistakesAreLoggedAndChangeNothingElse) {
    manager->Show("Nope");
    manager->Hide("Plain");
    // Logged as an error, yet the shop is still shown, through the OnShow without data. That is
    // the single "show " expected below.
    manager->Show<Shop>();
    manager->Invoke("Shout");
    manager->Invoke("Say", {1, 2});
    // A literal and a std::string must both pass for the text parameter.
    manager->Invoke("Say", {"a", 1});
    manager->Invoke("Say", {std::string("b"), 2});
    // A second manager is reported, and the first stays the main one.
    Spawn<Manager>();
    Step();
    EXPECT_THAT(log.errors,
                ElementsAre(R"(UI object "Nope" not found)", R"(UI object "Plain" is not a UiElement)",
                            R"(UI element "Shop" requires data passed to its OnShow)", R"(UI method "Shout" not found)",
                            testing::HasSubstr("wrong kind"), "Two UI managers qualify for main"));
    EXPECT_EQ(shop->calls, "show ");
    EXPECT_EQ(manager->said, "a1b2");
    EXPECT_EQ(UiManagerBase::main.Get(), manager.Get());
}

TEST_F(ScreensTest, FadesRunInRealTimeAndTurnRoundWhereTheyAre) {
    Time::SetScale(0);
    auto& group = shop->Object().Get<CanvasGroup>();
    Ui::FadeIn(group, 1, true);
    // Half of a fade of 0.2 seconds, with game time stopped. The group takes input only once the
    // fade is complete.
    RunFor(0.1);
    EXPECT_NEAR(group.alpha, 0.5, 0.01);
    EXPECT_FALSE(group.interactable);
    RunFor(0.12);
    EXPECT_TRUE(group.interactable);

    // Input is cut off at once, before the group has faded.
    Ui::Hide(group);
    EXPECT_FALSE(group.blocksRaycasts);
    RunFor(0.1);
    // At speed 2.5 a full fade takes 0.08 seconds. From half way 0.04 remain, which three frames
    // cover; from zero it would need five.
    Ui::FadeIn(group, 2.5F);
    Step(3);
    EXPECT_EQ(group.alpha, 1);
    // Longer than the abandoned hide had left, so that hide must not switch the object off after
    // all.
    RunFor(0.3);
    EXPECT_TRUE(shop->Object().IsActive());
    Ui::Hide(group);
    RunFor(0.22);
    EXPECT_FALSE(shop->Object().IsActive());
}

TEST_F(ScreensTest, ATouchOnTheUiDoesNotStartTheGame) {
    manager->Show<Shop>(false, false, 1, 0);
    Tap(shop->Object().Child("Buy"));
    EXPECT_FALSE(UiManagerBase::CanStartGame());
    Finger(TouchPhase::BEGAN, {270, 300});
    EXPECT_TRUE(UiManagerBase::CanStartGame());
}

}  // namespace

}  // namespace Daub
