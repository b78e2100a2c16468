/*
 * Turns level events into the state of a challenge: a win can fill the progress, and a failure
 * ends the try.
 */
#include "framework/progression/challenge.h"

#include <algorithm>

#include "framework/progression/challenges_manager.h"
#include "framework/progression/progression_events.h"

namespace Daub {

Challenge::Challenge() {
    AddEventListener<Events::Progression::Fail>([this] { SetTryOver(); });
}

void Challenge::SetProgress(int value) {
    progress = std::min(value, GetTargetProgress());
    if (progress < GetTargetProgress()) return;
    // Only the first finish is saved; later ones change nothing in the file.
    if (!std::exchange(finished, true)) ChallengesManager::instance->Save();
    tryOver = true;
}

void Challenge::SetActive(bool value) {
    // Activating a challenge that is already active leaves tryOver as it was.
    if (!value || !active) tryOver = !value;
    active = value;
}

ChallengeWinLevel::ChallengeWinLevel() {
    AddEventListener<Events::Progression::Win>([this] { SetProgress(GetTargetProgress()); });
}

}  // namespace Daub
