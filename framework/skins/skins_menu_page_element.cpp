/*
 * Keeps one cell of the shop in step with its skin by asking the model anew in every frame instead
 * of listening for changes. Init ties the cell to a skin and must come before Start, which may
 * already sway the preview that Init looked up. Start puts the marks, glow and outline in their
 * unworn state, and Update moves them on from there. A click only changes the model, and the
 * cell's own look follows at the next Update.
 */
#include "framework/skins/skins_menu_page_element.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/core/time/game_time.h"
#include "framework/core/ui/animated_ui_element.h"
#include "framework/core/utils/p_math.h"
#include "framework/skins/skins_manager.h"
#include "framework/skins/skins_menu.h"
#include "framework/skins/skins_menu_pages_manager.h"

namespace Daub {
namespace {

// Degrees and alpha a second.
constexpr float BALL_ROTATION_SPEED_UNLOCKED = 60;
constexpr float BALL_ROTATION_SPEED_LOCKED = 60;
// A full fade of the glow takes 1 / 4 = 0.25 seconds.
constexpr float SELECTION_GLOW_ALPHA_CHANGE_SPEED = 4;
constexpr float OUTLINE_FADE_DURATION = 0.15F;
constexpr float LOCKED_ALPHA = 0.5F;

void ShowMark(SceneObject& mark, bool shown) {
    // Update calls this in every frame, so without this check the appearance would start over each
    // time.
    if (mark.IsActive() == shown) return;
    mark.SetActive(shown);
    if (shown) mark.Get<AnimatedUiElement>().Appear();
}

}  // namespace

void SkinsMenuPageElement::Init(const std::string& pack, const std::string& id, SkinAnimation animation) {
    // FindSkin answers null for an unknown skin, and the rest of the class uses the pointer
    // unchecked, so the pack and id must exist.
    shown = {pack, SkinsManager::instance->FindSkin(pack, id)};
    skinAnimation = animation;
    item = Object().Child("Skin");
    CreatePreview();
}

void SkinsMenuPageElement::CreatePreview() const {
    // A model whose bounds have no size has nothing to show, so the cell displays "None" instead.
    if (glm::length(PMath::GetBounds(shown.skin->GetTemplate()).Size()) > 0) {
        SceneObject& placeholder = item->ChildAt(0);
        ShowSkinModel(shown, placeholder, placeholder);
    } else {
        item->Child("None").SetActive(true);
    }
}

void SkinsMenuPageElement::Start() {
    checkMark = Object().Child("CheckMark");
    notification = Object().Child("Notification");
    ad = Object().Find("Ad");
    lockOverlay = Object().Child("LockOverlay");
    canvasGroup = Object().Get<CanvasGroup>();
    selectionGlow = Object().Child<CanvasGroup>("Button/SelectionGlow");
    outline = Object().Child<Graphic>("Button/Outline");

    // Both marks start hidden, so a skin that is worn or new gets their appearance animation at
    // the first Update.
    checkMark->SetActive(false);
    notification->SetActive(false);
    selectionGlow->alpha = 0;
    outline->color = UNSELECTED_OUTLINE_COLOR;
    UpdateLock();
    // Swaying is started once here, while rotation is advanced by Update.
    if (skinAnimation == SkinAnimation::SWAY) Sway(*item, Space::LOCAL);
}

void SkinsMenuPageElement::Update() {
    const bool worn = IsWorn();
    const float seconds = GameTime::UnscaledDeltaTime();
    ShowMark(*checkMark, worn);
    ShowMark(*notification, shown.skin->IsNew());
    UpdateLock();
    selectionGlow->alpha = MoveTowards(selectionGlow->alpha, worn ? 1 : 0, SELECTION_GLOW_ALPHA_CHANGE_SPEED * seconds);
    UpdateOutline(worn);
    if (skinAnimation == SkinAnimation::ROTATE) {
        const float speed = shown.skin->IsLocked() ? BALL_ROTATION_SPEED_LOCKED : BALL_ROTATION_SPEED_UNLOCKED;
        // The turn is applied in front of the present rotation, so a tilted item still spins about
        // the upright axis. At 60 degrees a second a full turn takes 6 seconds.
        item->SetRotation(AngleAxis(speed * seconds, {0, 1, 0}) * item->Rotation());
    }
}

bool SkinsMenuPageElement::IsWorn() const {
    // This compares addresses, so it holds only while both lookups answer the same object for a
    // skin.
    return SkinsManager::instance->GetCurrentSkin(shown.packId) == shown.skin;
}

void SkinsMenuPageElement::UpdateLock() const {
    const bool locked = shown.skin->IsLocked();
    if (ad) ad->SetActive(locked);
    lockOverlay->SetActive(locked);
    canvasGroup->alpha = locked ? LOCKED_ALPHA : 1;
}

void SkinsMenuPageElement::UpdateOutline(bool worn) {
    // The new state is stored and compared with the old one, so the fade starts only when the skin
    // is put on or taken off.
    if (std::exchange(outlinedAsWorn, worn) == worn) return;
    Tweens::Kill(*outline);
    Tweens::Tint(*outline, worn ? SELECTED_OUTLINE_COLOR : UNSELECTED_OUTLINE_COLOR, OUTLINE_FADE_DURATION)
        .SetEase(Ease::LINEAR)
        .Unscaled();
}

void SkinsMenuPageElement::OnClicked() const {
    if (shown.skin->IsLocked()) return;
    if (IsWorn()) return SkinsMenu::Close();
    SkinsManager::instance->SetCurrentSkin(GetSkinType(), GetId());
    // The tabs do not follow the model by themselves as the cells do, so they are refreshed here.
    SkinsMenuPagesManager::instance->UpdateTabs(false);
}

}  // namespace Daub
