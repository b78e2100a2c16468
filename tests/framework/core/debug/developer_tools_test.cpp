/*
 * Plays scripted input against the running game to check the developer tools: console, debug
 * lines, live logs, tunables, picture and cursor keys, and the console layout on a notched screen.
 * Each test starts from a game that has run for four seconds, then mixes script commands with
 * direct calls to the managers and inspects the objects on screen.
 */
#include <gmock/gmock.h>

#include "engine/render/textures.h"
#include "engine/time/time.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/debug/debug_line_manager.h"
#include "framework/core/debug/dynamic_log_manager.h"
#include "framework/core/debug/tunable_manager.h"
#include "tests/support/game_test.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

using testing::HasSubstr;

class DeveloperToolsTest : public GameTest {
protected:
    void SetUp() override { Play("wait 4"); }

    // Grey pixels have equal channels, so the first pixel of four bytes whose first and third
    // differ settles it.
    bool PictureHasColor() {
        const Texture picture = Game().Picture();
        for (size_t i = 0; i < picture.pixels.size(); i += 4) {
            if (picture.pixels[i] != picture.pixels[i + 2]) return true;
        }
        return false;
    }
};

TEST_F(DeveloperToolsTest, TheConsoleRunsTypedLinesRecallsThemAndKeepsShortcutsQuiet) {
    // The slash is pressed while the console is open, so the scale must stay at the 0.5 set by the
    // typed command.
    Play("key BackQuote\ntype time.slowdown\nkey Return\nkey Slash");
    EXPECT_EQ(Time::Scale(), 0.5F);
    // The first arrow press recalls the nonsense line and the second the slowdown before it, which
    // takes the scale from 0.5 to 0.25.
    Play("type nonsense\nkey Return\nkey UpArrow\nkey UpArrow\nkey Return");
    EXPECT_EQ(Time::Scale(), 0.25F);
    EXPECT_THAT(Play("tree Console/Log"), HasSubstr("Warning \"nonsense: There is no such command"));
    Play("key BackQuote\nkey Slash");
    EXPECT_FALSE(IsShown("Console"));
    EXPECT_EQ(Time::Scale(), 0.5F);
}

TEST_F(DeveloperToolsTest, EscapeClosesTheConsoleAndLeavesTheScreenBehindItAlone) {
    // The first Escape is used up by the console; only the next one reaches the settings.
    Play("enter\nwait 1\ntap SettingsButton\nwait 1\nkey BackQuote\nkey Escape\nwait 1");
    EXPECT_FALSE(IsShown("Console"));
    EXPECT_TRUE(IsShown("SettingsMenu"));
    Play("key Escape\nuntil hidden SettingsMenu 1");
}

TEST_F(DeveloperToolsTest, DebugLinesExpireInRealTimeAndAreReused) {
    auto& lines = *PInternal::DebugLineManager::instance;
    SceneObject& parent = SceneObject::Create("Lines");
    lines.Init(parent);
    // At half speed, 2.1 real seconds are only 1.05 of game time, so the line given 2 seconds can
    // be gone by then only if it counts real time.
    Time::SetScale(0.5F);
    const LineRenderer& brief = lines.GetLine(0);
    const LineRenderer& timed = lines.GetLine(2);
    // A negative duration keeps the line until further notice, while 0 lets it go almost at once.
    const LineRenderer& lasting = lines.GetLine(-1);
    Play("wait 1.9");
    EXPECT_TRUE(!brief.IsEnabled() && timed.IsEnabled());
    Play("wait 0.2");
    EXPECT_TRUE(!timed.IsEnabled() && lasting.IsEnabled());
    EXPECT_EQ(&lines.GetLine(0), &brief);
    // The fourth request took over the expired line, so no fourth child was made.
    EXPECT_EQ(parent.ChildCount(), 3);
}

TEST_F(DeveloperToolsTest, LiveLogsFollowTheirFunctionsAlsoAfterTheFirstIsRemoved) {
    auto& logs = *PInternal::DynamicLogManager::instance;
    int value = 1;
    logs.AddLog([] { return "first"; });
    logs.AddLog([&value] { return std::to_string(value); });
    // Removing index 0 moves the second log from 1 to 0. Index 1 is then vacant, so the next
    // removal changes nothing and the new log gets 1.
    logs.RemoveLog(0);
    logs.RemoveLog(1);
    EXPECT_EQ(logs.AddLog([] { return "last"; }), 1);
    // The function is asked again after this change, so the line shows 2 and not the 1 it was
    // added with.
    value = 2;
    EXPECT_THAT(Play("wait 0.1\ntree Logs"), testing::EndsWith("Line \"2\"\n  Line \"last\""));
}

TEST_F(DeveloperToolsTest, ATunableFollowsItsSliderAndIsShared) {
    float speed = 0;
    TunableManager::instance->AddTunable(
        "Speed", [&speed](float value) { speed = value; }, 1.5F, 0, 8);
    // A tunable may have no setter; its value is still listed in the shared text.
    TunableManager::instance->AddTunable("Gravity", nullptr, -9.81F, -20, 0);
    // Adding a tunable calls its setter at once with the starting value.
    EXPECT_EQ(speed, 1.5F);
    // The tap lands in the middle of the slider, which is 4 on a range from 0 to 8.
    Play("wait 0.1\ntap Container/Slider");
    EXPECT_NEAR(speed, 4, 0.01F);
    EXPECT_THAT(TunableManager::instance->GetShareText(), testing::EndsWith(":\n    Speed: 4.00\n    Gravity: -9.81"));
}

TEST_F(DeveloperToolsTest, KeysTurnThePictureGreyAndShowTheCursor) {
    Play("key C");
    EXPECT_FALSE(PictureHasColor());
    Play("key C");
    EXPECT_TRUE(PictureHasColor());

    EXPECT_FALSE(IsShown("Cursor"));
    Play("key M\ntap 0.25 0.5\nuntil shown Cursor");
    // A quarter of a width of 540 is 135.
    EXPECT_NEAR(ObjectView::Require("Cursor").Position().x, 135, 0.5F);
}

class NotchedConsoleTest : public GameTest {
protected:
    NotchedConsoleTest() {
        options.size = SCREEN;
        options.safeInsets = {.top = 60, .bottom = 30};
    }
    static constexpr Vec2i SCREEN{576, 1280};
};

TEST_F(NotchedConsoleTest, TheWindowKeepsClearOfTheNotchAndTheGestureBar) {
    Play("wait 4\nkey BackQuote\nwait 0.5");
    ASSERT_TRUE(IsShown("Console"));
    // The canvas is as high as the screen, so its units are pixels.
    const auto edge = [](std::string_view path, float side) {
        const SceneObject& object = ObjectView::Require(path);
        return ObjectView::ScreenCenter(object).y + side * object.GetRect().Size().y / 2;
    };
    // Heights count from the bottom, so the top inset leaves 1280 - 60 = 1220 for upper edges
    // (side 1), and lower edges (side -1) must not go below 30.
    EXPECT_LE(edge("Console/CloseButton", 1), SCREEN.y - 60);
    EXPECT_LE(edge("Console/Title", 1), SCREEN.y - 60);
    EXPECT_GE(edge("Console/Input", -1), 30);
}

}  // namespace
}  // namespace Daub
