// The rows of the leaderboards panel: the player's, which stays in place, and the rivals', which scroll past it.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Daub {

class LeaderboardsElementBase : public Component {
public:
    // With commas between the thousands.
    static std::string FormatNumber(int number);
    // Gives the image the configured icon for points, if there is one.
    static void UseCustomScoreIcon(Image& icon);

    // An empty name leaves the name and the flag as they are. A row above rank 1 is invisible.
    virtual void Init(int rank, int score, const std::string& name, const Sprite& flagSprite);
    void SetRank(int rank);
    void SetScore(int score);

protected:
    // As shown.
    int setRank = 0;
    int setScore = 0;
    Ref<Text> scoreText;

private:
    Ref<Text> rankText;
    Ref<Text> nameText;
    Ref<Image> flag;
};

// The name's field widens into the room that the score leaves it, with the rename button at its right end. The button
// makes way for a name that needs its room too; the field itself still takes a tap.
class LeaderboardsElementPlayer final : public LeaderboardsElementBase {
public:
    // Kept clear between the score and the field or the button.
    float scoreGap = 0;

    void Init(int rank, int score, const std::string& name, const Sprite& flagSprite) override;
    // Counts to the new figures, and swells while it climbs.
    void Animate(int newRank, int newScore, float time, Ease numberEase);

    void OnRenameClicked() const;
    static void OnNameChanged(const std::string& name);

private:
    void LateUpdate() override;
    void StopAnimating() const;
};

class LeaderboardsElementRival final : public LeaderboardsElementBase {
public:
    void OnPassedUnderPlayer() {
        passedUnderPlayer = true;
        SetRank(setRank + 1);
    }
    void ResetPassed(bool disablePassing) { passedUnderPlayer = disablePassing; }
    bool HasPassedUnderPlayer() const { return passedUnderPlayer; }

private:
    bool passedUnderPlayer = false;
};

}  // namespace Daub
