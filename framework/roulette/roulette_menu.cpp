/*
 * Runs the wheel from a press to the payout, and starts it over when a wait ends. OnShow lays out
 * the buttons, the sectors and their prizes, then leaves two routines running: one writes the
 * countdown, the other watches for the free spin to become ready. A press leads to Spin, which
 * draws a sector and has Roulette store the outcome before RunSpin turns the wheel, celebrates and
 * pays. The sector kept in spinSector marks a spin not yet paid, so that AbandonSpin can settle it
 * when the animation is cut off.
 */
#include "framework/roulette/roulette_menu.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/random/random.h"
#include "framework/core/ui/countdown.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/roulette/roulette.h"
#include "framework/roulette/roulette_part.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/skins/prize_payout.h"

namespace Daub {
namespace {

constexpr int SECTOR_COUNT = RouletteConfig::SECTOR_COUNT;
constexpr float SECTOR_DEGREES = RouletteConfig::SECTOR_DEGREES;
constexpr float FULL_TURN = 360;
constexpr float SPIN_DEGREES = -3 * FULL_TURN;

// All in real seconds.
constexpr float SPIN_SECONDS = 5;
constexpr float GLOW_DELAY = 1;
constexpr float GLOW_FADE_SECONDS = 1.5F;
constexpr float PAYOUT_PAUSE = 0.5F;
constexpr float RESET_DELAY_AFTER_SPIN = 0.5F;
constexpr float RESET_SECONDS = 0.4F;
constexpr float BLINK_SECONDS = 0.5F;
constexpr float HALO_FADE_SECONDS = 0.1F;

constexpr Color BLINK_COLOR{1, 0, 0, 1};

int GemsOf(int sector) {
    return Roulette::instance->config.prizes.at(sector).count;
}

// An ad spin follows a period's free spin.
bool HasAdSpinsLeft() {
    // With maxAdSpins at 2, one or two used sectors leave an ad spin to offer, and three do not.
    // None used means that the free spin is still to come.
    const int used = Roulette::instance->GetUsedRewardsCount();
    return used > 0 && used <= Roulette::instance->config.maxAdSpins;
}

void Offer(CanvasGroup& button, bool offered) {
    if (offered) {
        Ui::Show(button);
    } else {
        Ui::MakeInvisible(button);
    }
}

}  // namespace

void RouletteMenu::OnShow() {
    // The routines stop before the spin is settled: a RunSpin left waiting would wake later and
    // celebrate a spin that is already paid.
    StopAllRoutines();
    AbandonSpin();
    // Done only the first time. OnHide sets the halo's rate to 0, and a second look-up would take
    // that for its initial rate.
    if (!rotary) FindElements();
    InitElements();
    InitRewards();
    StartRoutine(UpdateClock());
    SetHaloParticlesEmission(true);
    StartRoutine(WaitForReady());
}

void RouletteMenu::OnHide() {
    StopAllRoutines();
    AbandonSpin();
    if (haloParticles) SetHaloParticlesEmission(false);
    clockColorSequence.Kill();
}

bool RouletteMenu::HandleBackButton() {
    if (!spinning) Hide();
    return true;
}

void RouletteMenu::Hide() {
    UiManagerBase::main->Invoke("HideRouletteMenu");
}

void RouletteMenu::FindElements() {
    spinButton = Object().Child<CanvasGroup>("SpinButton");
    extraSpinButton = Object().Child<CanvasGroup>("ExtraSpinButton");
    timeGroup = Object().Child<CanvasGroup>("Time");
    backButton = Object().Child<CanvasGroup>("BackButton");
    wheelGroup = Object().Child<CanvasGroup>("Roulette");
    rotary = Object().Child("Roulette/Parts");
    rotationEffects = rotary->Child<CanvasGroup>("Effects");
    haloParticles = Object().Child<ParticleSystem>("Roulette/Base/ParticleSystem");
    initialHaloParticlesRate = haloParticles->ratePerSecond;
}

void RouletteMenu::InitElements() {
    Roulette& roulette = *Roulette::instance;
    const bool ready = roulette.IsReady();
    if (ready && roulette.GetUsedRewardsCount() > 0) roulette.ResetRewards();
    Ui::Show(*backButton);
    Ui::Show(*timeGroup);
    // The screen may have been closed while the wheel was away for a new period.
    Ui::Show(*wheelGroup);
    InitParts();
    Offer(*spinButton, ready);
    Offer(*extraSpinButton, !ready && HasAdSpinsLeft() && AdManager::AreAdsEnabled());
}

void RouletteMenu::InitParts() {
    const int cycle = Roulette::instance->WaitCycleCount();
    if (std::exchange(lastWaitCycleRotationSet, cycle) != cycle) {
        // Between two sectors, so that none looks won.
        const auto sector = static_cast<float>(Random(cycle).Next(0, SECTOR_COUNT));
        // Sector 2 gives 2.5 x 45 = 112.5 degrees, halfway between the resting places of sectors 2
        // and 3.
        rotary->SetLocalEulerAngles({0, 0, (sector + 0.5F) * SECTOR_DEGREES});
    }
    for (int sector = 0; sector < SECTOR_COUNT; ++sector) Part(sector).Init(sector);
    glowSequence.Kill();
    rotationEffects->alpha = 0;
}

void RouletteMenu::InitRewards() {
    const Roulette& roulette = *Roulette::instance;
    // Within a period the skins on show stay. A sector not yet won changes to gems if its skin has
    // been unlocked since, in line with what PrizeOf would pay; a won one keeps its picture.
    if (selectedSkinPrizes && !roulette.IsReady()) {
        for (int sector = 0; sector < SECTOR_COUNT; ++sector) {
            if (roulette.IsRewardAvailable(sector) && !SkinPrizeOf(sector)) Part(sector).ShowGems(GemsOf(sector));
        }
        return;
    }

    const auto& prizes = roulette.config.prizes;
    const auto skinSectors = std::ranges::count(prizes, Roulette::PrizeType::SKIN, &Roulette::PrizeData::type);
    // The free spin counts a wait, and must not change the period's skins.
    const int seed = roulette.WaitCycleCount() - (roulette.IsReady() ? 0 : 1);
    const std::vector<SkinPrize> skins = GetRandomLockedSkins(static_cast<int>(skinSectors), seed);

    auto& selected = selectedSkinPrizes.emplace();
    for (int sector = 0; sector < SECTOR_COUNT; ++sector) {
        // The size of the map is also the index of the next skin. With three skin sectors and two
        // locked skins, the first two in the wheel's order get them and the third shows its gems.
        if (prizes[sector].type == Roulette::PrizeType::SKIN && selected.size() < skins.size()) {
            const SkinPrize& skin = skins[selected.size()];
            Part(sector).ShowSkin(skin, Object().Child("Helpers/SkinScaleHelper"));
            selected[sector] = skin;
        } else {
            Part(sector).ShowGems(GemsOf(sector));
        }
    }
}

RoulettePart& RouletteMenu::Part(int sector) const {
    return rotary->ChildAt(sector).Get<RoulettePart>();
}

void RouletteMenu::SetHaloParticlesEmission(bool active) {
    haloParticles->ratePerSecond = active ? initialHaloParticlesRate : 0;
    if (active) return;
    for (Particle& particle : haloParticles->Particles()) particle.remainingLifetime = HALO_FADE_SECONDS;
}

void RouletteMenu::OnSpinPressed() {
    if (spinning || Roulette::instance->GetUsedRewardsCount() > 0) return;
    Spin(true);
    Ui::Hide(*spinButton);
}

void RouletteMenu::OnExtraSpinPressed() {
    if (spinning || waitingForAd || !HasAdSpinsLeft()) return;
    waitingForAd = true;
    // Both outcomes clear waitingForAd; left set, it would block further ad spins and hold
    // BeginPeriod in its loop. The menu is kept as a Ref and tested, since it may be gone when the
    // ad ends.
    const auto onAdOver = [self = Ref(this)](bool watched) {
        if (!self) return;
        self->waitingForAd = false;
        if (!watched) return;
        Ui::Hide(*self->extraSpinButton);
        self->Spin(false);
    };
    AdManager::instance->ShowRewardedAd("roulette", std::bind_front(onAdOver, true), std::bind_front(onAdOver, false));
}

void RouletteMenu::Spin(bool isFree) {
    EventManager::Call<Events::Roulette::Spin>();
    ++lastWaitCycleRotationSet;
    spinning = true;
    // A sector is left to draw: at most maxAdSpins are used by now, and the config demands more
    // than that of positive chance. A -1 would make GemsOf throw.
    const int sector = Roulette::instance->DrawReward();
    spinSector = sector;
    // Decided before the wheel turns, which only shows it.
    Roulette::instance->BeginSpin(isFree, sector, PrizeOf(sector));
    // An ad can outlast the screen.
    if (!IsActiveAndEnabled()) return AbandonSpin();
    StartRoutine(RunSpin(sector));
}

Routine RouletteMenu::RunSpin(int sector) {
    Ui::Hide(*backButton);
    Ui::Hide(*timeGroup);
    TurnTo(sector);
    co_await WaitRealtime(SPIN_SECONDS);
    // Must come before PayOut: once the skin is unlocked, SkinPrizeOf returns null, and the gem
    // effect would play instead.
    Celebrate(sector);
    PayOut();
    co_await WaitRealtime(PAYOUT_PAUSE);
    spinning = false;
    Ui::Show(*backButton);
    Ui::Show(*timeGroup);
    if (HasAdSpinsLeft() && AdManager::AreAdsEnabled()) Ui::Show(*extraSpinButton);
}

void RouletteMenu::TurnTo(int sector) {
    // From 112.5 degrees to sector 2, the target is 90 - 1080 = -990 and the turn is -1102.5. It
    // ends at -990, which is the same angle as 90.
    const float from = std::fmod(rotary->LocalEulerAngles().z + FULL_TURN, FULL_TURN);
    const float to = static_cast<float>(sector) * SECTOR_DEGREES + SPIN_DEGREES;
    Tweens::Kill(*rotary);
    Tweens::RotateBy(*rotary, {0, 0, to - from}, SPIN_SECONDS).SetEase(Ease::IN_OUT_QUART).Unscaled();

    rotationEffects->alpha = 0;
    glowSequence.Replace(Tweens::NewSequence()
                             .AppendInterval(GLOW_DELAY)
                             .Append(Tweens::Fade(*rotationEffects, 1, GLOW_FADE_SECONDS).SetEase(Ease::IN_QUART))
                             .Append(Tweens::Fade(*rotationEffects, 0, GLOW_FADE_SECONDS).SetEase(Ease::OUT_QUART))
                             .SetTarget(*rotationEffects)
                             .Unscaled());
}

void RouletteMenu::Celebrate(int sector) const {
    RoulettePart& part = Part(sector);
    part.OnSelected();
    VibrationManager::Heavy();
    if (SkinPrizeOf(sector)) {
        PrizePayout::CelebrateSkin(Object().Child("Effects/SkinEffect"), part.GetSkinPosition());
    } else {
        PrizePayout::CelebrateGems(part.GetGemPosition(), GemsOf(sector) / PrizePayout::GEMS_PER_PARTICLE);
    }
}

void RouletteMenu::PayOut() {
    // Cleared so that a spin is paid once, although AbandonSpin may run several times over, as
    // from OnHide and then OnDisable.
    spinSector.reset();
    Roulette::instance->PayOwed();
}

void RouletteMenu::AbandonSpin() {
    if (spinSector && rotary) {
        Tweens::Kill(*rotary);
        rotary->SetLocalEulerAngles({0, 0, static_cast<float>(*spinSector) * SECTOR_DEGREES});
    }
    if (spinSector) PayOut();
    spinning = false;
}

Roulette::Prize RouletteMenu::PrizeOf(int sector) const {
    if (const SkinPrize* prize = SkinPrizeOf(sector))
        return {.skinPackId = prize->packId, .skinId = prize->skin->GetId()};
    return {.gems = GemsOf(sector)};
}

const SkinPrize* RouletteMenu::SkinPrizeOf(int sector) const {
    // The pointer returned leads into the map, and is good until InitRewards or BeginPeriod
    // replaces that.
    if (!selectedSkinPrizes) return nullptr;
    const auto found = selectedSkinPrizes->find(sector);
    // A skin that the player has got elsewhere since it was put on the wheel would be no prize.
    return found != selectedSkinPrizes->end() && found->second.skin->IsLocked() ? &found->second : nullptr;
}

Routine RouletteMenu::UpdateClock() {
    Countdown::StartHand(timeGroup->Object().Child("Clock/Hand"));
    Text& text = timeGroup->Object().Child<Text>("Text");
    clockColorSequence.Kill();
    text.color = Colors::WHITE;
    while (true) {
        const Ticks nextTime = Roulette::instance->NextTime();
        if (Roulette::instance->IsReady()) {
            if (!clockColorSequence.IsActive()) StartBlinking(text);
        } else {
            while (spinning) co_await NextFrame();
            clockColorSequence.Kill();
            text.color = Colors::WHITE;
        }
        Countdown::Write(text, nextTime - WallClock::LocalNow());
        co_await WaitRealtime(1);
    }
}

void RouletteMenu::StartBlinking(Text& text) {
    // The sequence holds a reference to the text and loops without end, until UpdateClock or
    // OnHide kills it.
    clockColorSequence.Replace(
        Tweens::NewSequence()
            .AppendCallback([&text] { text.color = text.color == BLINK_COLOR ? Colors::WHITE : BLINK_COLOR; })
            .AppendInterval(BLINK_SECONDS)
            .SetLoops(LOOP_FOREVER)
            .SetTarget(text)
            .Unscaled());
}

Routine RouletteMenu::WaitForReady() {
    bool wasReady = Roulette::instance->IsReady();
    while (true) {
        const bool ready = Roulette::instance->IsReady();
        // Acts only on the change from not ready to ready. A wheel that was ready when the screen
        // opened has been set up by InitElements.
        if (ready && !wasReady) co_await BeginPeriod();
        wasReady = ready;
        co_await NextFrame();
    }
}

Routine RouletteMenu::BeginPeriod() {
    // A spin whose ad has begun belongs to the old period; in the new one it would block the free spin.
    while (spinning || waitingForAd) {
        co_await WaitUntil([this] { return !spinning && !waitingForAd; });
        // An ad spin may be offered again when a spin ends, and be pressed during this pause, so
        // the loop checks once more.
        co_await WaitRealtime(RESET_DELAY_AFTER_SPIN);
    }
    for (const Ref<CanvasGroup>& group : {wheelGroup, spinButton, extraSpinButton}) {
        if (group->Object().IsActive()) Ui::Hide(*group);
    }
    co_await WaitRealtime(RESET_SECONDS);
    // Comes before InitParts, whose sectors ask which of them are won to set their overlays.
    Roulette::instance->ResetRewards();
    --lastWaitCycleRotationSet;
    selectedSkinPrizes.reset();
    InitParts();
    InitRewards();
    Ui::Show(*wheelGroup);
    Ui::Show(*spinButton);
}

}  // namespace Daub
