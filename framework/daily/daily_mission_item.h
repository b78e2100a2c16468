// One row of the missions screen: a mission's text, bar and prize, and the buttons that skip and claim it.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "framework/daily/daily_mission.h"

namespace Daub {

class CanvasGroup;

class DailyMissionItem final : public Component {
public:
    enum class State { IN_PROGRESS, COMPLETED, COLLECTED };
    // The game's picture of a kind of mission.
    using FindIcon = Sprite (*)(const IDailyMission&);

    explicit DailyMissionItem(FindIcon icons) : findIcon(icons) {}

    // Shows the mission that is now at that index of the series.
    void Init(int row);
    State CurrentState() const { return currentState; }
    Vec3 GetGemPosition() const { return Object().Child("ClaimButton").Position(); }

    void OnClaimPressed();
    // Skips a mission, or claims the prize of the special one.
    void OnAdButtonPressed();

private:
    void Awake() override;

    void OnAdWatched();
    void UpdateProgress(bool immediate);
    void SetState(State state);
    void ShowMissionState() const;
    void ShowSpecialState() const;
    CanvasGroup& Group(std::string_view name) const;

    FindIcon findIcon;
    int index = 0;
    // Empty from a reset of the series until the row is initialised again.
    Ref<IDailyMission> mission;
    bool special = false;
    State currentState = State::IN_PROGRESS;
};

}  // namespace Daub
