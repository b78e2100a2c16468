/*
 * Stretches the loading screen over its parent's whole area and fills in the version label.
 */
#include "framework/core/startup/loading_ui.h"

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/ui/safe_area_ui_element.h"

namespace Daub {

void LoadingUi::Start() {
    Object().GetRect().SetAnchors(Vec2(0), Vec2(1));

    // The label is activated last, once its place and text are set.
    SceneObject& version = Object().Child("Version");
    version.Get<SafeAreaUiElement>().Adjust();
    version.Get<Text>().text = Engine::Version();
    version.SetActive(true);
}

}  // namespace Daub
