/*
 * Moves through the game by reading its managers to learn where it stands, acting through the
 * driver's taps, drags and swipes, and waiting until the state follows. FindAndWinALevel repeats
 * one small step from whatever screen is up, while GoToNextLevel and SolveLevel expect a certain
 * place and throw when they cannot go on. The helpers before them keep no state, so each decision
 * rests on what the game shows at that moment. Dialogs and debug aids are for the most part raised
 * by calling the managers directly.
 */
#include "tools/driver/game_moves.h"

#include "app/start_log.h"
#include "engine/core/display.h"
#include "engine/time/time.h"
#include "framework/chest_room/chest_room_menu.h"
#include "framework/common_ui/rate_offer.h"
#include "framework/core/debug/debug_line_manager.h"
#include "framework/core/debug/debug_text_manager.h"
#include "framework/core/debug/dynamic_log_manager.h"
#include "framework/core/debug/tunable_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/startup/scene_transition_manager.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/ui/wait_overlay.h"
#include "framework/daily/daily.h"
#include "framework/daily/daily_reward_menu.h"
#include "framework/road_map/road_map.h"
#include "framework/services/ads/ad_manager.h"
#include "game/ball/player_controller.h"
#include "game/game_manager.h"
#include "game/scenes/services/desktop_views.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/services.h"
#include "tools/driver/driver.h"
#include "tools/driver/game_state.h"
#include "tools/driver/maze_solver.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

constexpr int MAX_ROAD_MAP_DRAGS = 100;
// Long enough for the game to hear how a video ended.
constexpr double AD_OUTCOME_SECONDS = 0.1;

// The buttons that lead from a won level to the next without a video. The first that can be tapped is.
constexpr const char* PLAIN_WAYS_ON[] = {
    "WinMenu/RewardButton",     "WinMenu/ClaimNoThanksButton", "WinMenu/NextButton",
    "WinMenu/ChestRoomButton",  "BonusWinMenu/NoThanksButton", "ChestRoomMenu/NoThanksButton",
    "ChestRoomMenu/NextButton",
};
constexpr int MAX_TAPS_AFTER_WIN = 50;
// The list comes back after a challenge.
constexpr const char* LEAVE_CHALLENGES = "ChallengesMenu/BackButton";

// What leaves a screen without a video. The first that can be tapped is.
constexpr const char* WAYS_OUT[] = {
    "FullScreenAd/CloseButton", "Console/CloseButton",
    "ShareSheet/CloseButton",   "MessageBox/CloseButton",
    "SettingsMenu/CloseButton", "SkinsMenu/BackButton",
    "RouletteMenu/BackButton",  "DailyMissionsMenu/BackButton",
    "ChallengeBox/Cancel",      "ChallengesMenu/CloseButton",
    LEAVE_CHALLENGES,           "ChallengeStartMenu/HomeButton",
    "FailMenu/DeclineButton",
};
constexpr double LOOK_AGAIN_SECONDS = 0.25;
constexpr int MAX_LOOKS = 400;

// False while there is no game manager, so a negated call is true during loading and may need its
// own check for the instance.
bool IsInState(GameManager::State state) {
    return GameManager::instance && GameManager::instance->state == state;
}

// A map in the middle of a scene transition does not count, so no drag or tap is spent on it.
bool IsOnRoadMap() {
    return RoadMap::instance && RoadMap::instance->IsVisible() && !SceneTransitionManager::instance->IsTransitioning();
}

// Drags the current level back into view if need be, and taps it.
void LeaveRoadMap(Driver& driver) {
    // Worked out anew at each call, because every drag moves the map. The screen point counts y
    // from the bottom and the driver from the top, so a level a quarter of the way up the screen
    // is at 0.75 here.
    const auto target = [] {
        const Vec2 point = RoadMap::instance->CurrentLevelScreenPoint() / Vec2(Display::Current().size);
        return Vec2(point.x, 1 - point.y);
    };
    const Vec2 middle(0.5F);
    // Stops once the level's y is between 0.1 and 0.9. A level at -0.3 is above the screen, so the
    // pointer goes from 0.5 down to 0.9 and pulls the map down with it; one at 1.4 is fetched by a
    // drag up to 0.1.
    for (int drags = 0; drags < MAX_ROAD_MAP_DRAGS && std::abs(target().y - middle.y) > 0.4F; ++drags) {
        driver.Drag(middle, {middle.x, target().y < middle.y ? 0.9F : 0.1F}, 0.5);
    }
    driver.Tap(target());
}

void WaitForRest(Driver& driver) {
    // Any state but PLAYING counts as rest, so a slide that wins or fails the level ends the wait
    // whatever the ball does next. The ball is asked only while a level is being played.
    const auto rests = [] {
        return !IsInState(GameManager::State::PLAYING) ||
               PlayerController::instance->GetMoveState() == PlayerController::MoveState::WAITING;
    };
    driver.Until(rests, "the ball rests");
}

const FullScreenAdView* ShowingAd() {
    return DesktopAds::Current().Showing();
}

bool IsInterstitialUp() {
    return ShowingAd() && ShowingAd()->GetKind() == FullScreenAdView::Kind::INTERSTITIAL;
}

void WaitForAd(Driver& driver) {
    driver.Until([] { return ShowingAd() != nullptr; }, "a full-screen ad is up");
}

void CloseAd(Driver& driver) {
    driver.TapObject("FullScreenAd/CloseButton");
    driver.Wait(AD_OUTCOME_SECONDS);
}

// Runs until the next level or its road map is in view, past an interstitial.
void Arrive(Driver& driver) {
    constexpr std::string_view WHAT = "the next level has come";
    // A pending interstitial holds the arrival back even when the level is already there, since
    // the ad would come up over the first swipe.
    const auto hasArrived = [] {
        return (IsOnRoadMap() || IsWaitingForFirstTouch()) && !AdManager::instance->IsInterstitialAdPending();
    };
    driver.Until([&] { return IsInterstitialUp() || hasArrived(); }, WHAT);
    if (IsInterstitialUp()) CloseAd(driver);
    // Needed again after an ad was closed, as the first wait may have ended on the ad alone.
    // Without an ad it holds at once.
    driver.Until(hasArrived, WHAT);
}

// IsShown has to come first: Require throws for a missing object, while here a missing one is just
// not tappable.
bool IsTappable(std::string_view path) {
    return ObjectView::IsShown(path) && !ObjectView::WhyNotTappable(ObjectView::Require(path));
}

// Null while there is nothing to do but wait.
const char* FirstTappable(std::span<const char* const> paths) {
    const auto found = std::find_if(paths.begin(), paths.end(), IsTappable);
    return found == paths.end() ? nullptr : *found;
}

const char* PlainWayOn() {
    return FirstTappable(PLAIN_WAYS_ON);
}

// In the chest room, which has no way out before that. A chest that is open already ignores its tap.
void SpendKeys(Driver& driver) {
    if (!ChestRoomMenu::instance || !ChestRoomMenu::instance->IsShowing()) return;
    // The key count is read again before each chest, so the taps end with the last key or the last
    // chest, whichever comes first. With 3 keys and no chest open yet, chests 1 to 3 are tapped.
    for (int chest = 1; chest <= ChestRoomConfig::CHEST_COUNT && ChestRoomManager::instance->keyCount > 0; ++chest) {
        const std::string path = fmt::format("ChestRoomMenu/Chest{}/Button", chest);
        driver.Until([&path] { return IsTappable(path.c_str()); }, "the chests show");
        driver.TapObject(path);
    }
}

// Answers whether that won the level.
bool TakeAStepTowardsAWin(Driver& driver) {
    // The order matters: an open screen is left first, then a won level, then the road map, and
    // the maze is played only when none of these is in the way. During an ad that cannot be closed
    // yet, or a transition, nothing is done and the caller looks again.
    if (const char* wayOut = FirstTappable(WAYS_OUT)) {
        driver.TapObject(wayOut);
    } else if (const char* wayOn = PlainWayOn()) {
        driver.TapObject(wayOn);
    } else if (IsOnRoadMap()) {
        LeaveRoadMap(driver);
    } else if (IsWaitingForFirstTouch() || IsInState(GameManager::State::PLAYING)) {
        WaitForRest(driver);
        // The slide that was under way has won the level, not a swipe from here. The answer is
        // false, and the next steps lead on to another level.
        if (IsInState(GameManager::State::WON)) return false;
        const PlayerController& ball = *PlayerController::instance;
        // A maze that cannot be finished gives no swipes, so the level stays unwon and the caller
        // goes on looking until its limit.
        SwipeThrough(driver, SolveMaze(ball.GetMap(), ball.GetMapPosition()).value_or(""));
        return IsInState(GameManager::State::WON);
    } else if (!ShowingAd() && !SceneTransitionManager::instance->IsTransitioning()) {
        SpendKeys(driver);
    }
    return false;
}

}  // namespace

void FindAndWinALevel(Driver& driver) {
    // Both halves are needed, because IsInState is also false while there is no game manager at
    // all.
    driver.Until([] { return GameManager::instance && !IsInState(GameManager::State::PRE_INIT); }, "the game is up");
    for (int looks = 0; !TakeAStepTowardsAWin(driver); ++looks) {
        // 400 waits of 0.25 seconds make 100 seconds of virtual time, besides what the steps take
        // themselves. The next step that wins nothing ends the search with the state in the
        // message.
        if (looks == MAX_LOOKS) throw DriverError("no level can be won from " + StateAsJson(driver));
        driver.Wait(LOOK_AGAIN_SECONDS);
    }
}

void EnterLevel(Driver& driver) {
    Arrive(driver);
    if (IsOnRoadMap()) LeaveRoadMap(driver);
    driver.Until(IsWaitingForFirstTouch, "a level waits for its first touch");
}

void GoToNextLevel(Driver& driver) {
    if (!IsInState(GameManager::State::WON)) throw DriverError("the level is not won");
    // Either sign is enough: the transition may be over by the time of a look, and then only the
    // changed state tells that the won level is gone.
    const auto isLeaving = [] {
        return SceneTransitionManager::instance->IsTransitioning() || !IsInState(GameManager::State::WON);
    };
    // One round for each screen between the win and the next level, such as the win menu and then
    // the chest room. Keys are spent first, since the chest room offers no way on until then.
    for (int taps = 0;; ++taps) {
        SpendKeys(driver);
        driver.Until([&] { return isLeaving() || PlainWayOn() != nullptr; }, "a way on from the won level shows");
        // The wait may have ended because the level is being left, in which case there may be no
        // button to tap. Past this line PlainWayOn has one, which the next two lines rely on.
        if (isLeaving()) break;
        if (taps == MAX_TAPS_AFTER_WIN) throw DriverError(fmt::format("{} does not lead on", PlainWayOn()));
        driver.TapObject(PlainWayOn());
    }
    Arrive(driver);
    if (IsTappable(LEAVE_CHALLENGES)) driver.TapObject(LEAVE_CHALLENGES);
    EnterLevel(driver);
}

void OpenDailyReward() {
    if (!UiManagerBase::main) throw DriverError("the game is still loading");
    Daily::instance->dailyReward->Init();
    UiManagerBase::main->Hide("Inventory/Keys");
    UiManagerBase::main->Show<DailyRewardMenu>(true);
}

void ShowDebugAids() {
    using namespace PInternal;
    if (!PlayerController::instance || !DebugLineManager::instance || !TunableManager::instance) {
        throw DriverError("the game is still loading");
    }
    // Drawn for good, so that a picture taken at any later time shows them.
    constexpr float LASTING = -1;
    // Taken once, so the square and the label mark where the ball is now and do not follow it.
    const Vec3 ball = PlayerController::instance->Object().Position();
    SceneObject& drawings = SceneObject::Create("DebugDrawings");
    DebugLineManager::instance->Init(drawings);
    DebugTextManager::instance->Init(drawings);
    constexpr float HALF = 0.5F;
    // The first corner is repeated at the end to close the line into a square, one unit wide, with
    // the ball at its middle.
    DebugLineManager::instance->GetLine(LASTING).points = {
        ball + Vec3(-HALF, 0, -HALF), ball + Vec3(-HALF, 0, HALF),  ball + Vec3(HALF, 0, HALF),
        ball + Vec3(HALF, 0, -HALF),  ball + Vec3(-HALF, 0, -HALF),
    };
    WorldText& label = DebugTextManager::instance->GetText(LASTING);
    label.text = "ball";
    label.Object().SetPosition(ball + Vec3(0, 1, 0));

    DynamicLogManager::instance->AddLog(
        [] { return fmt::format("Level {}", MessageManager::AskInt("CommonLevel", 0)); });
    DynamicLogManager::instance->AddLog([] { return fmt::format("Time scale {:.2f}", Time::Scale()); },
                                        Color::Hex(0xFFD23F));
    TunableManager::instance->AddTunable(
        "Time scale", [](float scale) { Time::SetScale(scale); }, Time::Scale(), 0, 2);
}

void OpenDialog(Driver& driver, std::string_view name) {
    if (!UiManagerBase::main) throw DriverError("the game is still loading");
    if (name == "rate") {
        UiManagerBase::main->Show<RateOffer>(true);
    } else if (name == "wait") {
        UiManagerBase::main->Show<WaitOverlay>(true);
    } else if (name == "message") {
        UiManagerBase::main->Invoke("ShowMessage", {std::string("Something went wrong. Please try again later.")});
    } else if (name == "share") {
        // The sheet has to be in place before the button is tapped, for the tap to reach it.
        // Unlike the other dialogs this one goes through the game's own button, so TapObject
        // throws when that is not in reach.
        ProvideService<ShareSheet>(std::make_shared<DesktopShareSheet>(OutsideEffects::CARRY_OUT, ShareSheetLayout));
        driver.TapObject("ShareButton");
    } else {
        throw DriverError("dialog takes rate, wait, message or share");
    }
}

void FinishAd(Driver& driver) {
    WaitForAd(driver);
    // Has the default limit of 20 seconds, counted from when the ad is seen to be up; an ad that
    // runs longer makes this throw.
    driver.Until([] { return ShowingAd()->HasEnded(); }, "the ad has ended");
    CloseAd(driver);
}

void AbortAd(Driver& driver) {
    WaitForAd(driver);
    CloseAd(driver);
}

std::string_view ShowingAdName() {
    if (!ShowingAd()) return "none";
    // Every full-screen ad that is not an interstitial is reported as rewarded.
    return IsInterstitialUp() ? "interstitial" : "rewarded";
}

// Waits before the first swipe as well, so a ball that is still sliding is not swiped. "RD"
// becomes wait, right, wait, down, wait.
void SwipeThrough(Driver& driver, std::string_view directions) {
    WaitForRest(driver);
    for (const char direction : directions) {
        driver.Swipe(direction);
        WaitForRest(driver);
    }
}

void SolveLevel(Driver& driver) {
    // A level already in play is solved from where it stands, with only its unpainted cells left
    // to do. Otherwise the next level is entered first, which also gets past the road map.
    if (!IsInState(GameManager::State::PLAYING)) EnterLevel(driver);
    // The solver starts from the ball's cell, so the ball must have stopped there before its
    // position is read.
    WaitForRest(driver);
    const PlayerController& ball = *PlayerController::instance;
    const std::optional<std::string> moves = SolveMaze(ball.GetMap(), ball.GetMapPosition());
    // No value means that some cell is out of reach; an empty string would mean that nothing is
    // left to paint, and passes.
    if (!moves) throw DriverError("the maze cannot be finished from here");
    SwipeThrough(driver, *moves);
    if (!IsInState(GameManager::State::WON)) throw DriverError("the swipes " + *moves + " did not win the level");
}

}  // namespace Daub
