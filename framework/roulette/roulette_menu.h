// The prize wheel's screen: it offers the free spin and those by ad, turns the wheel, pays out, and counts down to the
// next free spin. Sector i is under the pointer when the wheel stands at i x 45 degrees.
#pragma once

#include <map>
#include <optional>

#include "engine/tween/owned_tween.h"
#include "framework/core/ui/ui_element.h"
#include "framework/roulette/roulette.h"
#include "framework/skins/skin_prizes.h"

namespace Daub {

class CanvasGroup;
class ParticleSystem;
class RoulettePart;
class Text;

class RouletteMenu final : public UiElement {
public:
    void OnShow() override;
    void OnHide() override;
    bool HandleBackButton() override;

    void OnSpinPressed();
    void OnExtraSpinPressed();
    void OnBackPressed() { Hide(); }
    static void Hide();

private:
    // A spin that is cut short is paid at once.
    void OnDisable() override { AbandonSpin(); }
    void OnQuit() override { AbandonSpin(); }

    void FindElements();
    void InitElements();
    void InitParts();
    void InitRewards();
    RoulettePart& Part(int sector) const;
    void SetHaloParticlesEmission(bool active);

    // The free spin uses up the wait.
    void Spin(bool isFree);
    Routine RunSpin(int sector);
    void TurnTo(int sector);
    void Celebrate(int sector) const;
    void PayOut();
    void AbandonSpin();
    Roulette::Prize PrizeOf(int sector) const;
    // Null when the sector gives gems.
    const SkinPrize* SkinPrizeOf(int sector) const;

    Routine UpdateClock();
    void StartBlinking(Text& text);
    Routine WaitForReady();
    Routine BeginPeriod();

    Ref<CanvasGroup> spinButton;
    Ref<CanvasGroup> extraSpinButton;
    Ref<CanvasGroup> timeGroup;
    Ref<CanvasGroup> backButton;
    Ref<CanvasGroup> wheelGroup;
    Ref<CanvasGroup> rotationEffects;
    Ref<SceneObject> rotary;
    Ref<ParticleSystem> haloParticles;
    float initialHaloParticlesRate = 0;
    OwnedTween glowSequence;
    OwnedTween clockColorSequence;

    // From the start of a spin until a moment after its payout.
    bool spinning = false;
    bool waitingForAd = false;
    // Of the spin under way.
    std::optional<int> spinSector;
    // By sector. Nothing until they are first drawn.
    std::optional<std::map<int, SkinPrize>> selectedSkinPrizes;
    // The resting angle is drawn anew whenever this differs from the wheel's count of waits.
    int64_t lastWaitCycleRotationSet = -1;
};

}  // namespace Daub
