/*
 * Plays the player's climb through the ranking with a small set of rows that are used again and
 * again. Init shows the former rank and score, and Animate then moves the list while the player's
 * row counts to the new values. As the container moves, rows that sink below a threshold return on
 * top as the next opponents, and rivals that the player passes slide down one place.
 * LeaderboardsManager supplies the opponents one after another, so its iteration must be reset
 * before the rows are placed.
 */
#include "framework/common_ui/leaderboards/leaderboards.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/leaderboards/leaderboards_manager.h"

namespace Daub {
namespace {

constexpr Ease RANK_EASE = Ease::IN_OUT_EXPO;
// Real seconds.
constexpr float MOVEMENT_DELAY = 1;
constexpr float MOVEMENT_DURATION = 3;
constexpr float ADDED_SCORE_DELAY = 0.1F;
constexpr float ADDED_SCORE_FADE_SECONDS = 0.35F;
constexpr float OVERTAKEN_SLIDE_SECONDS = 0.25F;

float AnchoredY(const SceneObject& object) {
    return object.GetRect().AnchoredPosition().y;
}

}  // namespace

void Leaderboards::Init() {
    if (!playerElement) FindParts();
    LeaderboardsManager& manager = *LeaderboardsManager::instance;
    manager.ResetIteration();
    // The manager's ranks are shown plus one, so a rank of 0 reads as 1.
    playerElement->Init(manager.GetPreviousRank() + 1, manager.GetPreviousScore(), "", {});
    // A routine still in its delay would otherwise start a second movement on the fresh list.
    StopAllRoutines();
    StartRoutine(Animate());
}

void Leaderboards::OnDisable() {
    // The movement calls back into this object on each update, so it must not outlast the showing.
    // Before the first Init there is no container yet.
    if (container) Tweens::Kill(*container);
}

void Leaderboards::FindParts() {
    const SceneObject& panel = Object().Child("Panel");
    playerElement = panel.FindInChildren<LeaderboardsElementPlayer>();
    playerTop = playerElement->Object().Child("Top");
    container = panel.Child("List/Container");
    recycleThreshold = panel.Child("List/RecycleThreshold");
    panel.Child<Text>("Title").text = CommonUi::instance->config.leaderboardsTitle;
    LeaderboardsElementBase::UseCustomScoreIcon(Object().Child<Image>("AddedScoreGroup/Icon"));
}

Routine Leaderboards::Animate() {
    const LeaderboardsManager& manager = *LeaderboardsManager::instance;
    const int points = manager.GetCurrentScore() - manager.GetPreviousScore();
    ShowAddedScore(points);
    ResetContainer();
    co_await WaitRealtime(MOVEMENT_DELAY);

    playerElement->Animate(manager.GetCurrentRank() + 1, manager.GetCurrentScore(), MOVEMENT_DURATION, RANK_EASE);
    // A climb gives a negative number: from rank 120 to 100 it is -20, which moves the container
    // down by 20 rows.
    const int ranks = manager.GetCurrentRank() - manager.GetPreviousRank();
    if (ranks != 0 && points != 0) AnimateContainer(ranks);
}

void Leaderboards::AnimateContainer(int ranks) {
    Tweens::AnchoredMove(*container, Axis::Y, static_cast<float>(ranks) * MOVEMENT_PER_RANK, MOVEMENT_DURATION)
        .SetEase(RANK_EASE)
        .Unscaled()
        .OnUpdate([this] { OnContainerMove(); });
}

void Leaderboards::ShowAddedScore(int points) const {
    auto& group = Object().Child<CanvasGroup>("AddedScoreGroup");
    Tweens::Kill(group);
    group.alpha = 0;
    // Without a gain the group stays hidden, as it was just set.
    if (points <= 0) return;
    group.Object().Child<Text>("Score").text = std::to_string(points);
    Tweens::Fade(group, 1, ADDED_SCORE_FADE_SECONDS).SetDelay(ADDED_SCORE_DELAY).SetEase(Ease::LINEAR).Unscaled();
}

void Leaderboards::ResetContainer() {
    Tweens::Kill(*container);
    container->GetRect().SetAnchoredPosition(Vec2(0));
    // Rows are placed from the bottom up. With two opponents below the player the slots would run
    // -2, -1, 1, 2, and the last row placed is the top one that recycling builds on.
    int slot = -LeaderboardsManager::OPPONENTS_BELOW_PLAYER_COUNT;
    for (const auto& row : container->Children()) {
        // That one is the player's.
        if (slot == 0) ++slot;
        PlaceOnTop(row->Get<LeaderboardsElementRival>(), static_cast<float>(slot) * MOVEMENT_PER_RANK, slot < 0);
        ++slot;
    }
}

void Leaderboards::OnContainerMove() {
    const float bottom = recycleThreshold->Position().y;
    const float player = playerTop->Position().y;
    // Passes repeat until one recycles nothing, because after a long frame a recycled row may
    // still lie below the threshold. Each return puts it one row above the current top, so the
    // loop comes to an end.
    for (bool recycled = true; std::exchange(recycled, false);) {
        for (const auto& row : container->Children()) {
            auto& rival = row->Get<LeaderboardsElementRival>();
            if (row->Position().y < bottom) {
                // PlaceOnTop updates the top element, so several rows recycled in one pass stack
                // up instead of landing on the same spot.
                PlaceOnTop(rival, AnchoredY(*topElement) + MOVEMENT_PER_RANK, false);
                recycled = true;
            } else if (!rival.HasPassedUnderPlayer() && row->Position().y < player) {
                // Marked before the slide, so that the next update does not start it again.
                rival.OnPassedUnderPlayer();
                Tweens::AnchoredMove(*row, Axis::Y, AnchoredY(*row) - MOVEMENT_PER_RANK, OVERTAKEN_SLIDE_SECONDS)
                    .Unscaled();
            }
        }
    }
}

void Leaderboards::PlaceOnTop(LeaderboardsElementRival& row, float y, bool belowPlayer) {
    LeaderboardsManager& manager = *LeaderboardsManager::instance;
    manager.Iterate();
    // A slide still running from the row's former use would drag it away from its new place.
    Tweens::Kill(row.Object());
    row.Object().GetRect().SetAnchoredPosition({0, y});
    row.Init(manager.GetCurrentIterationRank(), manager.GetCurrentIterationScore(), manager.GetCurrentIterationName(),
             manager.GetCurrentIterationFlag());
    // Rows that start below the player count as passed already and do not slide.
    row.ResetPassed(belowPlayer);
    topElement = row.Object();
}

}  // namespace Daub
