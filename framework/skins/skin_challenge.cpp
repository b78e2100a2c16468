#include "framework/skins/skin_challenge.h"

#include <algorithm>

#include "framework/skins/skins_manager.h"

namespace Daub {

void SkinChallenge::SetProgress(int value) {
    progress = std::min(value, GetTargetProgress());
    if (progress == GetTargetProgress() && !std::exchange(finished, true)) OnFinished();
}

void SkinChallenge::RestoreProgress(int value) {
    // Or a skin that a cloud save has locked again could be paid for and not given.
    if (value < GetTargetProgress()) finished = false;
    SetProgress(value);
}

void SampleSkinChallenge::OnFinished() {
    SkinsManager::instance->UnlockSkin(skinType, skinId);
}

}  // namespace Daub
