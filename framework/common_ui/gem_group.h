// The gem counter. A large gain waits for the first flying gem and then rolls up; every arrival sounds and pulses.
#pragma once

#include <optional>

#include "engine/tween/owned_tween.h"
#include "framework/common_ui/inventory_group.h"

namespace Daub {

class Text;

class GemGroup final : public InventoryGroup {
public:
    static inline Ref<GemGroup> instance;

    // At every level start.
    void Init();
    void Show() override;
    void ForceFinishAnimations() const { countTweener.Complete(); }

private:
    void Update() override;

    void OnInit();
    void OnGemChanged(int newCount);
    void OnGemAbsorbed();
    void ApplyChange();
    void Roll();
    void Display(int value);
    void PlayPickupSound();
    void PulseIcon();

    Ref<Text> text;
    Ref<SceneObject> icon;
    Vec3 initialTextScale{1};
    Vec3 initialIconScale{1};
    OwnedTween countScaleTweener;
    OwnedTween gemScaleTweener;
    OwnedTween countTweener;

    // The latest balance, the number on the label, and the number that a roll ends on.
    int count = 0;
    int displayedCount = 0;
    int countAfterAnimation = 0;
    bool countChanged = false;
    bool countIncreased = false;
    bool largeCountChange = false;
    // Set while a gain waits for its first flying gem.
    std::optional<float> particleWaitStartTime;

    float currentGemPitch = 1;
    float lastGemSoundTime = 0;
    float lastGemParticleVibrateTime = 0;
    float lastScaleTime = 0;
};

}  // namespace Daub
