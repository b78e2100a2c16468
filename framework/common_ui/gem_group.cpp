/*
 * Shows the gem balance and animates its changes. Events only note a change in OnGemChanged, and
 * the next Update applies it. A change of one gem is shown at once, a larger loss rolls at once,
 * and a larger gain waits until OnGemAbsorbed or a timeout starts the roll. Sound, pulse and
 * vibration follow the arriving gems, each with its own shortest interval.
 */
#include "framework/common_ui/gem_group.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/haptics/vibration_manager.h"
#include "framework/core/time/game_time.h"
#include "framework/progression/gem_manager.h"
#include "framework/progression/level_manager.h"

namespace Daub {
namespace {

const Vec3 ADD_GEM_TEXT_SCALE{1.2F, 1.2F, 1};
const Vec3 GEM_ABSORB_SCALE{1.15F, 1.15F, 1};
constexpr float TEXT_POP_SECONDS = 0.2F;
constexpr float ICON_PULSE_SECONDS = 0.05F;
constexpr float ROLL_UP_SECONDS = 0.75F;
constexpr float ROLL_DOWN_SECONDS = 0.4F;
constexpr float MAX_PARTICLE_WAIT = 2;
constexpr float GEM_PITCH_STEP = 0.02F;
constexpr float GEM_PITCH_TIMEOUT = 0.5F;
constexpr float GEM_SOUND_MIN_INTERVAL = 0.03F;
constexpr float GEM_SCALE_MIN_INTERVAL = 0.03F;
constexpr float GEM_PARTICLE_VIBRATE_MIN_INTERVAL = 0.05F;

float SecondsSince(float time) {
    return GameTime::RealTimeSinceStart() - time;
}

// Whether more than the interval has passed; if so, the next one starts now.
bool TakeTurn(float& lastTime, float interval) {
    // A refused call leaves the time alone, so a steady stream of calls still gets a turn once per
    // interval instead of putting it off forever.
    if (SecondsSince(lastTime) <= interval) return false;
    lastTime = GameTime::RealTimeSinceStart();
    return true;
}

Tween Pop(SceneObject& object, Vec3 from, Vec3 to, float seconds) {
    object.SetLocalScale(from);
    return Tweens::Scale(object, to, seconds).SetEase(Ease::LINEAR).Unscaled();
}

}  // namespace

void GemGroup::Init() {
    Singleton::SetInstance(this, instance);
    // Init runs again at later levels. The guard keeps the listeners from being added twice, which
    // would double each sound and pulse.
    if (!text) {
        text = Object().Child<Text>("Text");
        icon = Object().Child("Icon");
        // Taken only once, for a later level may start in the middle of a pulse.
        initialTextScale = text->Object().LocalScale();
        initialIconScale = icon->LocalScale();

        using namespace Events::Progression;
        EventManager::AddListener<Events::Core::Init>(this, &GemGroup::OnInit);
        EventManager::AddListener<AddGems>(this, [this](const AddGems& gems) {
            // Larger gains are left to the flying gems, which sound and pulse one by one as they
            // arrive.
            if (gems.count != 1) return;
            PlayPickupSound();
            PulseIcon();
        });
        EventManager::AddListener<GemCountChanged>(
            this, [this](const GemCountChanged& change) { OnGemChanged(change.gemCount); });
        EventManager::AddListener<Events::UI::GemParticleAbsorbed>(this, &GemGroup::OnGemAbsorbed);
    }
    OnInit();
}

void GemGroup::OnInit() {
    count = GemManager::instance->gemCount;
    countAfterAnimation = count;
    Display(count);
    countChanged = false;
    // A roll left from before would go on writing old numbers over the fresh balance.
    countTweener.Kill();
    // Completed and not killed, so that the label ends at its normal size.
    countScaleTweener.Complete();
    particleWaitStartTime.reset();
    currentGemPitch = 1;
}

void GemGroup::Show() {
    InventoryGroup::Show();
    // Even an unchanged balance is marked as a change of size 0. The next Update then drops a roll
    // or a wait and prints the balance.
    OnGemChanged(GemManager::instance->gemCount);
}

void GemGroup::OnGemChanged(int newCount) {
    // Compared with the last known balance, not with the label, which may lag behind during a
    // roll. From 10 to 11 is small, from 10 to 60 is large.
    countIncreased = count < newCount;
    largeCountChange = std::abs(count - newCount) > 1;
    count = newCount;
    countChanged = true;
}

void GemGroup::Update() {
    // Gems may fail to arrive, so after 2 seconds the roll starts without them.
    if (particleWaitStartTime && SecondsSince(*particleWaitStartTime) > MAX_PARTICLE_WAIT) Roll();
    if (std::exchange(countChanged, false)) ApplyChange();
}

void GemGroup::ApplyChange() {
    countScaleTweener.Complete();
    if (largeCountChange) {
        countAfterAnimation = count;
        if (!countIncreased) {
            // A second gain during the wait moves the target but not the start time. From 100 to
            // 150 and then to 180 becomes one roll from 100 to 180.
            Roll();
        } else if (!particleWaitStartTime) {
            particleWaitStartTime = GameTime::RealTimeSinceStart();
        }
        return;
    }
    // The balance already includes whatever a running roll had still to show, so the label can
    // jump straight to it.
    countTweener.Kill();
    particleWaitStartTime.reset();
    Display(count);
    if (countIncreased) {
        countScaleTweener.Replace(Pop(text->Object(), ADD_GEM_TEXT_SCALE, initialTextScale, TEXT_POP_SECONDS));
    }
}

void GemGroup::Roll() {
    particleWaitStartTime.reset();
    // The tween runs over the share of the way, since a float cannot hold every large balance.
    const auto show = [this, from = displayedCount, way = countAfterAnimation - displayedCount](float share) {
        // From 100 to 150, a share of 0.5 shows 125. Starting at the displayed number lets a roll
        // that interrupts another go on without a jump.
        Display(from + static_cast<int>(std::lround(static_cast<double>(share) * way)));
    };
    const auto start = [] { return 0.0F; };
    const float seconds = countIncreased ? ROLL_UP_SECONDS : ROLL_DOWN_SECONDS;
    countTweener.Replace(Tweens::Value<float>(*text, start, show, 1, seconds).SetEase(Ease::OUT_QUAD).Unscaled());
}

void GemGroup::Display(int value) {
    // The label is written only here, so this field always tells where the next roll must begin.
    displayedCount = value;
    text->text = std::to_string(value);
}

void GemGroup::OnGemAbsorbed() {
    PlayPickupSound();
    PulseIcon();
    // The first arrival starts the roll, and Roll clears the wait, so the gems behind it do not
    // start it again.
    if (particleWaitStartTime) Roll();
    if (TakeTurn(lastGemParticleVibrateTime, GEM_PARTICLE_VIBRATE_MIN_INTERVAL)) VibrationManager::Selection();
}

void GemGroup::PlayPickupSound() {
    // Through a bonus level the pitch keeps climbing.
    if (SecondsSince(lastGemSoundTime) > GEM_PITCH_TIMEOUT && !LevelManager::instance->bonusActivated) {
        currentGemPitch = 1;
    }
    if (!TakeTurn(lastGemSoundTime, GEM_SOUND_MIN_INTERVAL)) return;
    if (const auto sound = AudioManager::Sfx().Play("gem-pickup")) sound->SetPitch(currentGemPitch);
    currentGemPitch += GEM_PITCH_STEP;
}

void GemGroup::PulseIcon() {
    if (!TakeTurn(lastScaleTime, GEM_SCALE_MIN_INTERVAL)) return;
    gemScaleTweener.Replace(Pop(*icon, GEM_ABSORB_SCALE, initialIconScale, ICON_PULSE_SECONDS));
}

}  // namespace Daub
