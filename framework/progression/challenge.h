// One challenge of the ladder: whether it was ever finished, and the state of the try at it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/ref.h"
#include "framework/core/events/event_manager.h"

namespace Daub {

// What the game tells the player about a challenge.
class ChallengeData {
public:
    virtual ~ChallengeData() = default;
    virtual std::string GetDescription() const = 0;
};

class Challenge : public Tracked {
public:
    Challenge();
    Challenge(const Challenge&) = delete;
    Challenge& operator=(const Challenge&) = delete;

    virtual int GetTargetProgress() const = 0;
    int GetProgress() const { return progress; }
    // Reaching the target finishes the challenge and ends the try.
    void SetProgress(int value);
    void SetActive(bool value);

    bool IsFinishedOnce() const { return finished; }
    void SetFinished(bool value) { finished = value; }
    bool IsTryOver() const { return tryOver; }
    void SetTryOver() { tryOver = true; }
    // Some challenges open only after a rewarded ad.
    bool IsSpecialUnlockConditionComplete() const { return specialUnlockConditionComplete; }
    void SetSpecialUnlockConditionComplete(bool value) { specialUnlockConditionComplete = value; }

protected:
    // The callback runs only while this is the challenge being played.
    template <class Event>
    void AddEventListener(std::function<void()> callback) {
        EventManager::AddListener<Event>(this, [this, callback = std::move(callback)] {
            if (active) callback();
        });
    }

private:
    int progress = 0;
    bool finished = false;
    bool active = false;
    bool tryOver = true;
    bool specialUnlockConditionComplete = false;
};

// Finished by winning its level.
class ChallengeWinLevel final : public Challenge {
public:
    ChallengeWinLevel();

    int GetTargetProgress() const override { return 1; }
};

}  // namespace Daub
