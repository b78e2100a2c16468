/*
 * Runs the calendar screen, which pays the prize that is due and turns to a new day if one comes
 * while it is open. OnShow settles the time of the next claim, then sets up the tiles and their
 * prizes, and last starts the clock and WaitForReady. The clock counts down to nextTime, and
 * OnClaimPressed hands the same value to the reward, so the time that the player sees is the one
 * that is saved. WaitForReady looks at the reward each frame and calls ShowNewDay when a prize
 * becomes claimable.
 */
#include "framework/daily/daily_reward_menu.h"

#include "engine/ui/text.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/ui/countdown.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/daily/daily.h"
#include "framework/daily/daily_reward_item.h"
#include "framework/skins/prize_payout.h"
#include "framework/skins/skins_manager.h"

namespace Daub {
namespace {

// In real seconds.
constexpr float CLOSE_DELAY = 2;
constexpr float NEW_DAY_PAUSE = 0.4F;

DailyReward& Reward() {
    return *Daily::instance->dailyReward;
}

int DayCount() {
    return static_cast<int>(Reward().config.rewards.size());
}

}  // namespace

void DailyRewardMenu::OnShow() {
    // Comes first, because it can change what IsReady answers to InitElements and InitRewards.
    SetNextTime();
    // This also ends a HideSoon left from an earlier claim, which would close the screen again.
    StopAllRoutines();
    // It is hidden if the screen was closed while a new day was being shown.
    if (auto& calendar = Object().Child<CanvasGroup>("Rewards"); !calendar.blocksRaycasts) Ui::Show(calendar);
    InitElements();
    InitRewards();
    StartRoutine(Countdown::Run(Object().Child("Rewards/Time"), "Next Reward In ", [this] { return nextTime; }));
    StartRoutine(WaitForReady());
}

void DailyRewardMenu::Hide() {
    UiManagerBase::main->Invoke("HideDailyRewardMenu");
}

Routine DailyRewardMenu::HideSoon() {
    co_await WaitRealtime(CLOSE_DELAY);
    Hide();
}

void DailyRewardMenu::SetNextTime() {
    if (Reward().IsReadyAgain()) Reward().OverrideSetReady();
    // While a prize is due, the clock shows a whole period from now, not from the moment at which
    // the prize became due.
    nextTime = Reward().IsReady() ? WallClock::LocalNow() + Reward().config.Wait() : Reward().NextTime();
}

void DailyRewardMenu::InitElements() const {
    for (const char* path : {"ClaimButton", "Rewards/Time"}) {
        auto& group = Object().Child<CanvasGroup>(path);
        Reward().IsFinished() ? Ui::MakeInvisible(group) : Ui::Show(group);
    }
    for (int day = 0; day < DayCount(); ++day) Tile(day).Init(day);
    SetClaimButton(Reward().IsReady());
}

void DailyRewardMenu::SetClaimButton(bool active) const {
    const SceneObject& button = Object().Child("ClaimButton");
    button.Get<CanvasGroup>().interactable = active;
    button.Child("Overlay").SetActive(!active);
    button.Child("LightMask").SetActive(active);
}

void DailyRewardMenu::InitRewards() {
    // Between a claim and the next prize the choice is kept, so the tiles do not change their
    // skins when the screen is opened again.
    if (selectedSkinPrizes.empty() || Reward().IsReady()) ChooseSkinPrizes();
    for (int day = 0; day < DayCount(); ++day) {
        const SceneObject& tile = Tile(day).Object();
        const bool paysSkin = selectedSkinPrizes.contains(day);
        tile.Child("Skin").SetActive(paysSkin);
        tile.Child("Gem").SetActive(!paysSkin);
        tile.Child<Text>("Gem/Count").text = std::to_string(Reward().config.rewards[day].count);
    }
}

void DailyRewardMenu::ChooseSkinPrizes() {
    const DailyRewardConfig& config = Reward().config;
    std::vector<int> skinDays;
    for (int day = 0; day < DayCount(); ++day) {
        if (config.rewards[day].type == DailyReward::RewardType::SKIN) skinDays.push_back(day);
    }
    const std::vector<SkinPrize> skins =
        ChooseDailySkinPrizes(static_cast<int>(skinDays.size()), config.prioritizedSkins);

    selectedSkinPrizes.clear();
    // Stops at the end of the shorter list. With SKIN days 1 and 3 and a single skin to offer, day
    // 1 gets the skin and day 3 pays its gems.
    for (size_t i = 0; i < skinDays.size() && i < skins.size(); ++i) {
        selectedSkinPrizes[skinDays[i]] = skins[i];
        ShowSkinModel(skins[i], Tile(skinDays[i]).Object().Child("Skin/Item"),
                      Object().Child("Helpers/SkinScaleHelper"));
    }
}

void DailyRewardMenu::OnClaimPressed() {
    // Also turns away a second press, once OnClaim has moved the time into the future.
    if (!Reward().CanClaim()) return;
    SetClaimButton(false);
    // Read before OnClaim raises the count, since the tile and Pay need the day that is being
    // claimed.
    const int day = Reward().ClaimedRewardsCount();
    Tile(day).OnSelected();
    VibrationManager::Heavy();
    Pay(day);
    Reward().OnClaim(nextTime);
    if (Reward().IsFinished()) Ui::Hide(Object().Child<CanvasGroup>("Rewards/Time"));
    StartRoutine(HideSoon());
}

void DailyRewardMenu::Pay(int day) const {
    if (const auto selected = selectedSkinPrizes.find(day); selected != selectedSkinPrizes.end()) {
        const SkinPrize& prize = selected->second;
        prize.Unlock();
        SkinsManager::instance->SetCurrentSkin(prize.packId, prize.skin->GetId());
        PrizePayout::CelebrateSkin(Object().Child("Effects/SkinEffect"),
                                   Tile(day).Object().Child("Skin/Item").Position());
    } else {
        const int gems = Reward().config.rewards.at(day).count;
        PrizePayout::CelebrateGems(Tile(day).GetGemPosition(), gems / PrizePayout::GEMS_PER_PARTICLE);
        PrizePayout::PayGems(gems);
    }
}

Routine DailyRewardMenu::WaitForReady() {
    // Starts from the present state, so a prize that was already due when the screen opened is not
    // presented as a new day.
    for (bool wasClaimable = Reward().CanClaim();; co_await NextFrame()) {
        const bool claimable = Reward().CanClaim();
        if (claimable && !wasClaimable) {
            co_await ShowNewDay();
        } else if (claimable && Reward().IsReadyAgain()) {
            SetNextTime();
            InitElements();
        }
        // Asked again instead of reusing claimable, because ShowNewDay takes several frames and
        // SetNextTime can change the answer.
        wasClaimable = Reward().CanClaim();
    }
}

Routine DailyRewardMenu::ShowNewDay() {
    auto& calendar = Object().Child<CanvasGroup>("Rewards");
    Ui::Hide(calendar);
    // The button is not inside "Rewards", so it has to be hidden separately. InitElements brings
    // it back.
    Ui::Hide(Object().Child<CanvasGroup>("ClaimButton"));
    co_await WaitRealtime(NEW_DAY_PAUSE);

    Reward().ResetRewards();
    SetNextTime();
    Ui::Show(calendar);
    InitElements();
    InitRewards();
}

// The scene needs at least one tile for each prize in the config, in the order of the days.
DailyRewardItem& DailyRewardMenu::Tile(int day) const {
    return Object().Child("Rewards/Items").ChildAt(day).Get<DailyRewardItem>();
}

}  // namespace Daub
