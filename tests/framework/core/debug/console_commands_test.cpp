/*
 * Drives console commands and key shortcuts from the typed line or key press to the effect.
 * Handlers append to one string and a log listener keeps the newest log line, so the checks read
 * command results, refusals and the help text from the log. The later tests also cover how the
 * open console suspends shortcuts and how a key switches the UI camera.
 */
#include "engine/input/input_devices.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/ui/ui_manager_base.h"
#include "game/scenes/kit/ui_root.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

using testing::HasSubstr;

class ConsoleCommandsTest : public FrameworkTest {
protected:
    void Press(KeyboardKey key) {
        InputDevices::Current().QueueKey(key, true);
        InputDevices::Current().QueueKey(key, false);
        Step(2);
    }

    std::string ran;
    std::string lastLine;
    // Only the newest line is kept, so a check has to come before anything else is logged.
    Log::Listener listener{[this](Log::Level, std::string_view line) { lastLine = line; }};
};

TEST_F(ConsoleCommandsTest, ArgumentsAreParsedOrRefused) {
    // The usage text is built from the parameter types of the handler, and its return value is
    // logged as the result.
    DebugConsole::AddCommand("mix", "", [](int count, const std::string& text, float share, bool loud) {
        if (count < 0) throw CommandError("too few");
        return fmt::format("{}|{}|{}|{}", count, text, share, loud);
    });
    EXPECT_TRUE(DebugConsole::Execute(R"(  mix 3 "a b"  0.5 true)"));
    EXPECT_EQ(lastLine, "3|a b|0.5|true");

    // The edge cases are a number with trailing letters, 2147483648, which is one above the
    // largest 32-bit int, and nan, which is refused as a float. The -1 parses well and is turned
    // down by the handler itself, whose CommandError text becomes the complaint.
    const std::pair<const char*, const char*> refusals[] = {
        {"nothing", "no such command"},    {"mix 1", "mix <int> <text> <float> <bool>"},
        {"mix 1x a 1 1", "\"1x\""},        {"mix 2147483648 a 1 1", "whole number"},
        {"mix 1 a nan 1", "not a number"}, {"mix 1 a 1 maybe", "\"maybe\""},
        {"mix -1 a 1 1", "too few"},
    };
    for (const auto& [line, complaint] : refusals) {
        EXPECT_FALSE(DebugConsole::Execute(line)) << line;
        EXPECT_THAT(lastLine, HasSubstr(complaint));
    }
}

TEST_F(ConsoleCommandsTest, ABareNameFindsTheEarliestNamespace) {
    const auto add = [this](const char* space) {
        DebugConsole::AddCommand(
            "go", "", [this, space] { ran += fmt::format("[{}]", space); }, space);
    };
    // Neither age nor alphabet decides here: late is added first and sorts first, yet the bare
    // name runs time. Once the empty namespace has the command too, it wins, and late stays
    // reachable by its full name.
    add("late");
    add("time");
    DebugConsole::Execute("go");
    add("");
    DebugConsole::Execute("go");
    DebugConsole::Execute("late.go");
    EXPECT_EQ(ran, "[time][][late]");
}

TEST_F(ConsoleCommandsTest, AKeyIsBoundOnceAndRestsWhileTheConsoleIsOpen) {
    DebugConsole::AddCommand("say", "Says it", [this](const std::string& word) { ran += word; });
    DebugShortcuts::Add(KeyboardKey::B, "Act", [this] { ran += "b"; });
    DebugShortcuts::Add(KeyboardKey::A, "say a", "say A");
    // The second claim on B is logged as an error and the first action stays bound.
    DebugShortcuts::Add(KeyboardKey::B, "say again");
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("Key B is registered as an action shortcut")));

    // With shift held, A runs its second command and B, which has none, does nothing; without
    // shift they add a and b, which gives Aab.
    for (const bool shift : {true, false}) {
        InputDevices::Current().QueueKey(KeyboardKey::RIGHT_SHIFT, shift);
        Step();
        Press(KeyboardKey::A);
        Press(KeyboardKey::B);
    }
    EXPECT_EQ(ran, "Aab");

    DebugConsole::Execute("help");
    EXPECT_THAT(lastLine, HasSubstr("say <text>: Says it\n"));
    EXPECT_THAT(lastLine, HasSubstr("\n\nShortcuts:\n\nR: reset\nU: toggleui\n"));
    EXPECT_THAT(lastLine, HasSubstr("A: say a / say A\n"));
    EXPECT_THAT(lastLine, testing::EndsWith("B: Act"));

    // The window is made from this template, so the loading queue has to run before the console
    // can be shown.
    Spawn<DebugConsole>().consoleTemplate = Node("Window").Inactive().MakeTemplate();
    RunLoadingQueue();
    DebugConsole::SetVisible(true);
    Press(KeyboardKey::B);
    EXPECT_EQ(ran, "Aab");
}

TEST_F(ConsoleCommandsTest, TheUiIsToggledThroughItsCamera) {
    struct Screens final : UiManagerBase {};
    const SceneObject& ui = Node("UI", {UiCamera(), MainCanvas({})}).With<Screens>().Spawn();
    Step();
    RestartLevel();
    // The first press switches the camera off, the second on again.
    for (const bool enabled : {false, true}) {
        Press(KeyboardKey::U);
        EXPECT_EQ(ui.Child<Camera>("UICamera").IsEnabled(), enabled);
    }
}

}  // namespace

}  // namespace Daub
