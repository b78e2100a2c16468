// One skin's cell in the shop. It follows the model in every frame, so it shows a skin as locked, new or worn wherever
// that came about.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "framework/skins/skin_prizes.h"
#include "framework/skins/skins_config.h"

namespace Daub {

class CanvasGroup;
class Graphic;

class SkinsMenuPageElement final : public Component {
public:
    static constexpr Color SELECTED_OUTLINE_COLOR = Color::Hex(0x71FBF9);
    static constexpr Color UNSELECTED_OUTLINE_COLOR = Color::Hex(0xFFB930);

    void Init(const std::string& pack, const std::string& id, SkinAnimation animation);
    const std::string& GetId() const { return shown.skin->GetId(); }
    const std::string& GetSkinType() const { return shown.packId; }
    const SkinPrize& GetSkin() const { return shown; }

    // Wears the skin if it is owned, and closes the shop if it is worn already.
    void OnClicked() const;

private:
    void Start() override;
    void Update() override;

    void CreatePreview() const;
    bool IsWorn() const;
    void UpdateLock() const;
    void UpdateOutline(bool worn);

    SkinPrize shown;
    SkinAnimation skinAnimation = SkinAnimation::ROTATE;
    Ref<SceneObject> item;
    Ref<SceneObject> checkMark;
    Ref<SceneObject> notification;
    // May be missing.
    Ref<SceneObject> ad;
    Ref<SceneObject> lockOverlay;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> selectionGlow;
    Ref<Graphic> outline;
    bool outlinedAsWorn = false;
};

}  // namespace Daub
