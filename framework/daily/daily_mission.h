// The base of all kinds of daily mission. A kind turns a difficulty into a target, and counts an event of the game
// until that is reached or the mission is destroyed.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "framework/core/events/event_manager.h"

namespace Daub {

class IDailyMission : public Tracked {
public:
    // The way to make a mission: a constructor could not reach the kind's Init.
    template <std::derived_from<IDailyMission> Kind, class... Args>
    static std::unique_ptr<IDailyMission> Create(Args... args) {
        std::unique_ptr<IDailyMission> mission = std::make_unique<Kind>(args...);
        mission->Init();
        return mission;
    }

    // A mission that is restored at or beyond its target is complete without announcing it.
    IDailyMission(int level, int counted, bool collected)
        : rewardCollected(collected), difficulty(level), progress(counted) {}
    IDailyMission(const IDailyMission&) = delete;

    bool rewardCollected;

    int Difficulty() const { return difficulty; }
    int Progress() const { return progress; }
    int Target() const { return target; }
    bool IsCompleted() const { return progress >= target; }
    int GetReward(int rewardBase) const { return rewardBase * difficulty; }
    virtual std::string_view GetDescription() const = 0;

    void SetProgress(int value);
    void AddProgress(int count);

protected:
    // Sets the target and subscribes.
    virtual void Init() = 0;

    // The callback takes the event or nothing, and is not called once the mission is complete.
    template <class Event, class Callback>
    void AddEventListener(Callback callback) {
        EventManager::AddListener<Event>(
            this, [ this, callback ](const auto&... event) requires std::invocable<Callback, decltype(event)...> {
                if (!IsCompleted()) callback(event...);
            });
    }
    // One step of progress for each such event.
    template <class Event>
    void Count() {
        AddEventListener<Event>([this] { AddProgress(1); });
    }

    int target = 0;

private:
    static void OnFinished();

    int difficulty;
    int progress;
    bool finished = false;
};

}  // namespace Daub
