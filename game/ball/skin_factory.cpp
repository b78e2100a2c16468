/*
 * Rebuilds the ball's model from nothing at each level start and each skin change. Both events
 * lead to one handler, which keeps no state between calls.
 */
#include "game/ball/skin_factory.h"

#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "framework/progression/challenges_manager.h"
#include "framework/skins/skins_events.h"
#include "framework/skins/skins_manager.h"
#include "game/ball/ball_skin_rotation_controller.h"

namespace Daub {

void SkinFactory::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &SkinFactory::OnBallSkinChanged);
    EventManager::AddListener<Events::Skins::SkinChanged>(this, &SkinFactory::OnBallSkinChanged);
}

void SkinFactory::OnBallSkinChanged() {
    // The loop below takes child 0 until none is left, so each destroy has to lower the count at
    // once.
    SceneObject& body = Object().Child("Body");
    while (body.ChildCount() > 0) body.ChildAt(0).DestroyNow();

    const UnlockableSkin* skin = ChallengesManager::instance->IsAnyChallengeActive()
                                     ? SkinsManager::instance->GetCustomSkin("ball", "limited-moves")
                                     : SkinsManager::instance->GetCurrentSkin("ball");
    SceneObject& model = skin->GetTemplate().Instantiate(&SceneObject::Create("SkinParent", &body));
    const auto* rotation = model.TryGet<BallSkinRotationController>();
    // Set after the model is built, so these angles replace the template's own; a skin without the
    // controller gets zero.
    model.SetLocalEulerAngles(rotation ? rotation->angles : Vec3(0));
}

}  // namespace Daub
