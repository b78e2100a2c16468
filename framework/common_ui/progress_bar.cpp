/*
 * Shows a level's progress as a filling bar between two numbers. Start registers the listeners and
 * then calls OnInit itself, so the bar is set up before the first event arrives. OnInit takes the
 * numbers and the best share from the managers, while progress events move only the fill.
 */
#include "framework/common_ui/progress_bar.h"

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/progression/challenges_manager.h"
#include "framework/progression/level_manager.h"

namespace Daub::Hud {
namespace {

constexpr int MIN_MARKED_PERCENT = 10;
constexpr float MARKER_SECONDS = 0.01F;
constexpr float FILL_SECONDS = 0.3F;

}  // namespace

void ProgressBar::Start() {
    using Change = Events::Progression::LevelProgressChanged;
    fill = Object().Child<Image>("Fill");
    EventManager::AddListener<Events::Core::Init>(this, &ProgressBar::OnInit);
    EventManager::AddListener<Change>(this, [this](const Change& change) { OnLevelProgressChange(change.progress); });
    OnInit();
}

void ProgressBar::OnInit() {
    // Killed first, since a running fill would overwrite the zero on its next step.
    fillTweener.Kill();
    fill->fillAmount = 0;

    const int challenge = ChallengesManager::instance->GetActiveChallengeNumber();
    const int64_t number = challenge > 0 ? challenge : LevelManager::instance->commonLevelNumber;
    Object().Child<Text>("CurrentLevel").text = std::to_string(number);
    Object().Child<Text>("NextLevel").text = std::to_string(number + 1);

    const int best = challenge > 0 ? 0 : LevelManager::instance->currentLevelMaxProgressPercent;
    const bool marked = best >= MIN_MARKED_PERCENT;
    SceneObject& marker = Object().Child("HighscoreMarker");
    marker.Get<CanvasGroup>().alpha = marked ? 1 : 0;
    marker.Child<Text>("Rectangle/Text").text = fmt::format("{}%", marked ? best : 0);
    // Measured from the bar's centre: a best of 75 on a bar 400 wide gives (0.75 - 0.5) * 400 =
    // 100.
    const float x = (static_cast<float>(best) / 100 - 0.5F) * fill->Object().GetRect().Size().x;
    Tweens::AnchoredMove(marker, Axis::X, x, MARKER_SECONDS);
}

void ProgressBar::OnLevelProgressChange(float progress) {
    // Starts at the amount on show, so a change in mid-fill goes on without a jump.
    fillTweener.Replace(Tweens::Field(*fill, fill->fillAmount, progress, FILL_SECONDS).Unscaled());
}

}  // namespace Daub::Hud
