/*
 * Fills the rows of the ranking and animates the player's. A row finds its texts and its flag at
 * its first Init, so no rank or score may be set before that. SetRank and SetScore both write a
 * figure and remember it, and the player's count-up starts from what they remember. LateUpdate
 * keeps fitting the name field to the space that the changing score leaves.
 */
#include "framework/common_ui/leaderboards/leaderboards_element.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/sprite_atlas.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/leaderboards/leaderboards_manager.h"

namespace Daub {
namespace {

constexpr float CLIMB_SCALE = 1.05F;
// Of the climb's time, at its start and at its end.
constexpr float SWELL_SHARE = 0.25F;

// Tweens the progress, because a float cannot hold every large score.
Tween Count(const Tracked& row, int from, int to, float seconds, std::function<void(int)> show) {
    const auto set = [from, to, show = std::move(show)](float progress) {
        // The int bounds make std::lerp work in double, which holds each int exactly. From 100 to
        // 250, a progress of 0.5 shows 175, and a progress of 1 gives exactly the last figure.
        show(static_cast<int>(std::lround(std::lerp(from, to, progress))));
    };
    const auto start = [] { return 0.0F; };
    return Tweens::Value<float>(row, start, set, 1, seconds).Unscaled();
}

}  // namespace

std::string LeaderboardsElementBase::FormatNumber(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Goes from the right, so that a new comma does not shift the places still to come: 1234567
    // becomes 1234,567, then 1,234,567. Stopping at the first digit keeps a comma from following
    // the minus sign, as in -123,456.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

void LeaderboardsElementBase::UseCustomScoreIcon(Image& icon) {
    const std::string& name = CommonUi::instance->config.leaderboardsCustomScoreIcon;
    if (!name.empty()) icon.sprite = FindSprite(name);
}

void LeaderboardsElementBase::Init(int rank, int score, const std::string& name, const Sprite& flagSprite) {
    if (!rankText) {
        rankText = Object().Child<Text>("Rank/Text");
        scoreText = Object().Child<Text>("Score/Group/Text");
        nameText = Object().Child<Text>("Player/Name");
        flag = Object().Child<Image>("Player/Flag");
        UseCustomScoreIcon(Object().Child<Image>("Score/Group/Icon/Graphic"));
    }
    SetRank(rank);
    SetScore(score);
    if (!name.empty()) {
        nameText->text = name;
        flag->sprite = flagSprite;
    }
    Object().Get<CanvasGroup>().alpha = rank <= 0 ? 0 : 1;
}

void LeaderboardsElementBase::SetRank(int rank) {
    setRank = rank;
    rankText->text = "#" + FormatNumber(rank);
}

void LeaderboardsElementBase::SetScore(int score) {
    setScore = score;
    scoreText->text = FormatNumber(score);
}

void LeaderboardsElementPlayer::Init(int rank, int score, const std::string& name, const Sprite& flagSprite) {
    // A count still running would write its old figures over the new ones.
    StopAnimating();
    Object().Child<InputField>("Player/NameField").SetValue(LeaderboardsManager::instance->GetPlayerName());
    LeaderboardsElementBase::Init(rank, score, name, flagSprite);
}

// Counts from the figures on show, even if an earlier count was cut short. A new rank is shown
// only together with a new score, and the swell only with a new rank.
void LeaderboardsElementPlayer::Animate(int newRank, int newScore, float time, Ease numberEase) {
    StopAnimating();
    if (newScore == setScore) return;
    Count(*this, setScore, newScore, time, [this](int score) { SetScore(score); }).SetEase(numberEase);
    if (newRank == setRank) return;
    Count(*this, setRank, newRank, time, [this](int rank) { SetRank(rank); }).SetEase(numberEase);
    // The three parts add up to `time`: of 2 seconds, 0.5 go to growing, 1 to holding and 0.5 to
    // shrinking.
    Tweens::NewSequence()
        .Append(Tweens::Scale(Object(), CLIMB_SCALE, time * SWELL_SHARE).SetEase(Ease::IN_OUT_QUAD))
        .AppendInterval(time * (1 - 2 * SWELL_SHARE))
        .Append(Tweens::Scale(Object(), 1, time * SWELL_SHARE).SetEase(Ease::IN_OUT_QUAD))
        .SetTarget(*this)
        .Unscaled();
}

void LeaderboardsElementPlayer::LateUpdate() {
    if (!scoreText) return;
    const SceneObject& player = Object().Child("Player");
    auto& field = player.Child<InputField>("NameField");
    SceneObject& button = field.Object().Child("RenameButton");
    // In the space of the row's middle part.
    const auto inPlayer = [&player](const SceneObject& object, Vec2 point) {
        return player.ToLocal(object.ToWorld(Vec3(point, 0))).x;
    };
    const auto rightOf = [&inPlayer](const SceneObject& object) {
        return inPlayer(object, object.GetRect().LocalRect().Max());
    };
    const SceneObject& score = scoreText->Object();
    const std::optional<Rect> scoreInk = InkOf(scoreText->Layout(), *scoreText);
    // Measures from the drawn digits, not from the text's box. With nothing drawn, the box's right
    // edge serves.
    const float scoreLeft =
        scoreInk ? inPlayer(score, score.GetRect().LocalRect().min + scoreInk->min) : rightOf(score);
    const float fieldLeft = inPlayer(field.Object(), field.Object().GetRect().LocalRect().min);
    const float room = scoreLeft - scoreGap - fieldLeft;
    // Takes off how far the icon stands out past the field: with a room of 210 and an icon 30 past
    // the field, 180 are left. A name too wide for that even at the smallest size gets all 210,
    // without the button.
    const float buttonRoom = room - (rightOf(button.Child("Icon")) - rightOf(field.Object()));
    const bool buttonFits = field.WidthFor(field.minFontSize) <= buttonRoom;
    field.SetWidestWidth(buttonFits ? buttonRoom : room);
    button.SetActive(buttonFits);
}

void LeaderboardsElementPlayer::StopAnimating() const {
    // Killing the swell midway would leave the row enlarged, so the scale is put back too.
    Tweens::Kill(*this);
    Object().SetLocalScale(1);
}

void LeaderboardsElementPlayer::OnRenameClicked() const {
    Object().Child<InputField>("Player/NameField").Focus();
}

void LeaderboardsElementPlayer::OnNameChanged(const std::string& name) {
    LeaderboardsManager::instance->SetPlayerName(name);
}

}  // namespace Daub
