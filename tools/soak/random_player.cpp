/*
 * Picks one random action at a time and carries it out on the running game. Act rolls against a
 * table of shares that depends on the current mood, and calls the method it lands on. That method
 * sends its input through the driver, or queues raw touches and steps until they are seen, and
 * returns a text for the log. Chance comes from the caller's dice alone, so the order and number
 * of rolls decide what a seed replays.
 */
#include "tools/soak/random_player.h"

#include <array>

#include "engine/core/display.h"
#include "engine/input/input_devices.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "framework/core/debug/debug_console.h"
#include "framework/road_map/road_map.h"
#include "game/ball/player_controller.h"
#include "tools/driver/maze_solver.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

// Without moods, a stray touch would start the level long before any menu was explored.
enum Mood : size_t { RESTLESS, BROWSING, SWIPING, MOOD_COUNT };
// An average, not a fixed length: each action has a chance of one in 50 to draw a mood, which may
// be the same one again.
constexpr size_t ACTIONS_PER_MOOD = 50;
// Besides plain text: a character outside ASCII, an emoji, markup with format signs, and two bytes
// that are not valid UTF-8.
constexpr const char* TEXTS[] = {"a",       " ",        "Zoë 😀",
                                 "<b>{}%s", "\xFF\xC3", "a name far too long for any field to hold"};
constexpr const char* CHEATS[] = {"win",      "fail",      "restart", "challenge 0", "bonus 1",
                                  "level 40", "setkeys 3", "lockall", "unlockall"};
// From no time at all up to 30 hours, which is longer than a day and so always ends on another
// date.
constexpr double PAUSES[] = {0, 5, 100, 3600, 30 * 3600};
constexpr double WAITS[] = {0.02, 0.05, 0.1, 0.2, 0.3, 0.5, 1, 3.5};
constexpr double SECONDS_BETWEEN_SWIPES = 0.2;

// The pointers hold only until the game steps on, since a step may destroy controls. Callers use
// them up before that.
std::vector<const SceneObject*> TappableControls() {
    std::vector<const SceneObject*> tappable;
    for (const Control* control : World::Current().Root().FindAllInChildren<Control>()) {
        if (!ObjectView::WhyNotTappable(control->Object())) tappable.push_back(&control->Object());
    }
    return tappable;
}

// Takes pixels and only queues the touch. Nothing happens until the caller steps the driver, which
// lets two taps arrive together.
void QueueTap(Vec2 pixels) {
    InputDevices::Current().QueueTouch(TouchPhase::BEGAN, pixels);
    InputDevices::Current().QueueTouch(TouchPhase::ENDED, pixels);
}

}  // namespace

std::string RandomPlayer::Act() {
    // The shares of a mood must not add up to more than 100, or the habits at the end of the table
    // would be cut short.
    struct Habit {
        std::string (RandomPlayer::*act)();
        // Percentages for each mood.
        std::array<size_t, MOOD_COUNT> share;
    };
    // clang-format off
    static constexpr Habit HABITS[] = {
        {&RandomPlayer::TapControl,           {34, 50,  8}},
        {&RandomPlayer::TapTwoControlsAtOnce, { 6, 10,  2}},
        {&RandomPlayer::TapAnywhere,          { 5,  0,  2}},
        {&RandomPlayer::Drag,                 { 6,  0,  4}},
        {&RandomPlayer::Swipe,                { 6,  0, 46}},
        {&RandomPlayer::PlayWell,             { 3,  0,  2}},
        {&RandomPlayer::PressKey,             { 9,  4,  3}},
        {&RandomPlayer::Type,                 { 1,  2,  0}},
        {&RandomPlayer::Wait,                 {26, 31, 30}},
        {&RandomPlayer::Pause,                { 2,  2,  1}},
        {&RandomPlayer::PauseWithFingerDown,  { 1,  0,  1}},
    };
    // clang-format on
    if (dice.OneIn(ACTIONS_PER_MOOD)) mood = dice.Below(MOOD_COUNT);
    // Or a challenge would be left before its moves ran out.
    if (ObjectView::IsShown("ChallengeStartMenu") && dice.OneIn(2)) mood = SWIPING;
    // Each column adds up to 99, so a roll of 99 passes every habit and draws. In the restless
    // mood, a roll of 36 is past the 34 of TapControl, and the 2 left over is below 6: two
    // controls are tapped.
    size_t roll = dice.Below(100);
    for (const Habit& habit : HABITS) {
        if (roll < habit.share.at(mood)) return (this->*habit.act)();
        // Can't wrap below zero, as the roll is at least this share once the test above has
        // failed.
        roll -= habit.share.at(mood);
    }
    return Draw();
}

// The less often tapped of two, which leads into the screens that are hard to reach.
const SceneObject& RandomPlayer::PickNovel(const std::vector<const SceneObject*>& controls) {
    // The list must not be empty, which both callers check. The two picks may be the same control,
    // and a tie goes to the first: with counts of 3 and 0 the second wins, with 0 and 0 the first.
    // Counting by path lets a screen that was built anew keep its counts.
    const SceneObject& one = *dice.Pick(controls);
    const SceneObject& other = *dice.Pick(controls);
    const SceneObject& picked = tapCounts[one.Path()] <= tapCounts[other.Path()] ? one : other;
    ++tapCounts[picked.Path()];
    return picked;
}

// While the road map is visible, about half of these taps go to the current level, so that play
// gets on. With nothing to tap it waits instead, so that game time still passes.
std::string RandomPlayer::TapControl() {
    if (RoadMap::instance && RoadMap::instance->IsVisible() && dice.OneIn(2)) {
        QueueTap(RoadMap::instance->CurrentLevelScreenPoint());
        driver.StepUntilInputIsSeen();
        return "tap the current level";
    }
    const std::vector<const SceneObject*> controls = TappableControls();
    if (controls.empty()) return Wait();
    const SceneObject& control = PickNovel(controls);
    // Put together before the step, because the tap may close the screen that the control belongs
    // to.
    std::string done = "tap " + control.Path();
    QueueTap(ObjectView::ScreenCenter(control));
    driver.StepUntilInputIsSeen();
    return done;
}

// The second tap lands before the first has had time to show.
std::string RandomPlayer::TapTwoControlsAtOnce() {
    const std::vector<const SceneObject*> controls = TappableControls();
    if (controls.empty()) return Wait();
    const SceneObject& first = PickNovel(controls);
    // May be the same control again, which makes it a double tap.
    const SceneObject& second = PickNovel(controls);
    std::string done = fmt::format("tap {} and {}", first.Path(), second.Path());
    QueueTap(ObjectView::ScreenCenter(first));
    QueueTap(ObjectView::ScreenCenter(second));
    driver.StepUntilInputIsSeen();
    return done;
}

// The driver takes fractions of the screen, so the logged numbers mean the same place at any
// window size.
std::string RandomPlayer::TapAnywhere() {
    const Vec2 point = AnyPoint();
    driver.Tap(point);
    return fmt::format("tap {:.3f} {:.3f}", point.x, point.y);
}

std::string RandomPlayer::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    driver.Drag(from, to, dice.Fraction() / 2);
    return fmt::format("drag {:.3f} {:.3f} {:.3f} {:.3f}", from.x, from.y, to.x, to.y);
}

std::string RandomPlayer::Swipe() {
    const char direction = "RULD"[dice.Below(4)];
    driver.Swipe(direction);
    return fmt::format("swipe {}", direction);
}

// Chance alone would seldom see what follows a win.
std::string RandomPlayer::PlayWell() {
    // Solves the maze from where the ball is, but only while the ball waits for a move. At any
    // other time, or without a ball, it waits.
    const PlayerController* ball = PlayerController::instance.Get();
    if (!ball || ball->GetMoveState() != PlayerController::MoveState::WAITING) return Wait();
    // Without a solution the moves are empty, so nothing is swiped and the log shows a bare
    // "swipe".
    const std::string moves = SolveMaze(ball->GetMap(), ball->GetMapPosition()).value_or("");
    for (const char direction : moves) {
        // Gives the ball time to roll before the next swipe of the solution.
        driver.Wait(SECONDS_BETWEEN_SWIPES);
        driver.Swipe(direction);
    }
    return "swipe " + moves;
}

// Without developer keys this is always Escape. With them, one in five presses is a console
// command if the console exists; of the others, one in three is Escape and the rest are any key, a
// quarter of those with Shift.
std::string RandomPlayer::PressKey() {
    if (developerKeys && DebugConsole::instance && dice.OneIn(5)) {
        const std::string cheat = dice.Pick(CHEATS);
        DebugConsole::Execute(cheat);
        return "console " + cheat;
    }
    const bool anyKey = developerKeys && !dice.OneIn(3);
    const auto key = anyKey ? static_cast<KeyboardKey>(dice.Below(KEYBOARD_KEY_COUNT)) : KeyboardKey::ESCAPE;
    const bool withShift = anyKey && dice.OneIn(4);
    driver.PressKey(key, withShift);
    // Whoever hides the UI or slows the time has to undo that, or no level can be reached in time.
    if (!withShift && key == KeyboardKey::U) driver.PressKey(KeyboardKey::U);
    if (!withShift && key == KeyboardKey::PERIOD) driver.PressKey(KeyboardKey::SLASH);
    return fmt::format("key {}{}", withShift ? "Shift+" : "", KeyName(key));
}

std::string RandomPlayer::Type() {
    driver.Type(dice.Pick(TEXTS));
    return "type";
}

std::string RandomPlayer::Wait() {
    const double seconds = dice.Pick(WAITS);
    driver.Wait(seconds);
    return fmt::format("wait {}", seconds);
}

// The logged seconds are the time spent in the background.
std::string RandomPlayer::Pause() {
    const double seconds = dice.Pick(PAUSES);
    driver.Background(seconds);
    return fmt::format("background {}", seconds);
}

std::string RandomPlayer::PauseWithFingerDown() {
    // The queue wants pixels where AnyPoint gives fractions: 0.5 and 0.5 on a screen of 270 by 480
    // become 135 and 240.
    const Vec2 pixels = AnyPoint() * Vec2(Display::Current().size);
    InputDevices::Current().QueueTouch(TouchPhase::BEGAN, pixels);
    // The touch needs a step of its own, so that the game holds a finger down before the cancel is
    // queued.
    driver.StepUntilInputIsSeen();
    InputDevices::Current().QueueTouch(TouchPhase::CANCELED, pixels);
    return Pause() + ", with a finger down";
}

// The picture itself is dropped; what counts is that drawing the current state logs no fault.
std::string RandomPlayer::Draw() {
    driver.Picture();
    return "draw";
}

// Fractions of the width and the height, not pixels.
Vec2 RandomPlayer::AnyPoint() {
    return {dice.Fraction(), dice.Fraction()};
}

}  // namespace Daub
