/*
 * Picks locked skins as prizes, unlocks them through their challenges and puts their models on the
 * canvas. It reads packs and skins from SkinsManager, whose challenges must have been created
 * before a prize is unlocked.
 */
#include "framework/skins/skin_prizes.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"
#include "framework/core/pools/p_scene_object.h"
#include "framework/core/random/p_random.h"
#include "framework/core/utils/p_math.h"
#include "framework/skins/skins_manager.h"

namespace Daub {

void SkinPrize::Unlock() const {
    SkinChallenge& challenge = *SkinsManager::instance->FindChallenge(packId, skin->GetId());
    // The console locks a skin and leaves its challenge finished.
    if (skin->IsLocked()) challenge.RestoreProgress(0);
    // One is the whole target of a challenge to buy, so this finishes it, and OnFinished then has
    // SkinsManager unlock the skin.
    challenge.SetProgress(1);
}

std::vector<SkinPrize> GetRandomLockedSkins(int count, int seed) {
    const SkinsManager& skins = *SkinsManager::instance;
    std::vector<SkinPrize> prizes;
    for (int pack = 0; pack < skins.GetSkinPackCount(); ++pack) {
        const std::string& packId = skins.GetSkinPackId(pack);
        for (int i = 0; i < skins.GetSkinCount(packId); ++i) prizes.push_back({packId, &skins.GetSkin(packId, i)});
    }
    // Shuffled before the owned skins are dropped, so that unlocking one skin does not reorder the
    // rest for the same seed.
    PRandom::Shuffle(prizes, seed);
    std::erase_if(prizes, [](const SkinPrize& prize) { return !prize.skin->IsLocked(); });
    // A negative count gives no prizes, and too large a count gives as many as there are.
    prizes.resize(std::min(prizes.size(), static_cast<size_t>(std::max(count, 0))));
    return prizes;
}

SceneObject& ShowSkinModel(const SkinPrize& prize, SceneObject& holder, const SceneObject& sizeHelper) {
    while (holder.ChildCount() > 0) holder.ChildAt(0).DestroyNow();

    // Measured at the top of the scene, where the world's units are its own.
    SceneObject& model = prize.skin->GetTemplate().Instantiate();
    PSceneObject::SetLayer(model, "UI");
    model.SetLocalEulerAngles(SkinsManager::instance->GetSkinPackMenuRotation(prize.packId));
    const Vec2 size = sizeHelper.GetRect().Size();
    const Bounds room{Vec3(0), Vec3(size, size.x)};
    model.SetLocalScale(model.LocalScale() * PMath::GetFitScaleMultiplier(PMath::GetBounds(model), room));
    // Centred after scaling, because the scale changes the bounds that the centring is based on.
    model.SetPosition(PMath::GetCenteredPosition(model, Vec3(0)));
    model.SetParent(&holder, Keep::LOCAL);
    return model;
}

Tween Sway(SceneObject& model, Space space) {
    constexpr float DEGREES_TO_A_SIDE = 15;
    constexpr float SECONDS_A_WAY = 3;
    // Starts 15 degrees to one side, so that the turn of 30 degrees ends 15 degrees to the other.
    // There and back takes 6 seconds.
    model.SetLocalRotation(AngleAxis(-DEGREES_TO_A_SIDE, {0, 1, 0}) * model.LocalRotation());
    return Tweens::RotateBy(model, {0, 2 * DEGREES_TO_A_SIDE, 0}, SECONDS_A_WAY, space)
        .SetEase(Ease::IN_OUT_QUAD)
        .SetLoops(LOOP_FOREVER, LoopType::YOYO)
        .Unscaled();
}

}  // namespace Daub
