// The driver's actions that know this game: getting into a level, playing it, sitting through an ad.
#pragma once

#include <string_view>

namespace Daub {

class Driver;

// Runs until a level waits for its first touch.
void EnterLevel(Driver& driver);
// From a won level: takes the plain reward, declines every video and offer, and enters the next level.
void GoToNextLevel(Driver& driver);

// From wherever the player is: backs out of every screen by taps alone, and then wins a level by swipes.
void FindAndWinALevel(Driver& driver);

// Starts the daily reward and shows its calendar, neither of which the game ever does.
void OpenDailyReward();
// Draws lines and a text at the ball, and shows two live logs and a tunable of the time scale, none of which the game
// itself ever does.
void ShowDebugAids();
// Shows "rate", "wait", "message" or "share": the dialogs that no driven play brings up.
void OpenDialog(Driver& driver, std::string_view name);

// Both wait for a full-screen ad and close it: after its end, or at once.
void FinishAd(Driver& driver);
void AbortAd(Driver& driver);
// "none", "rewarded" or "interstitial".
std::string_view ShowingAdName();

// One swipe for each of the letters R, U, L and D, each after the ball has come to rest.
void SwipeThrough(Driver& driver, std::string_view directions);

// Wins the current maze from where the ball is, by a shortest run of swipes.
void SolveLevel(Driver& driver);

}  // namespace Daub
