/*
 * Finds a view's parts by name, wires its buttons, and leads both the close button and Escape into
 * the same Close.
 */
#include "platform/desktop/modal_view.h"

#include <stdexcept>

#include "engine/ui/button.h"

namespace Daub {

SceneObject& ModalView::Part(std::string_view name) const {
    SceneObject* found = nullptr;
    Object().ForEach(Search::ALL, [&](SceneObject& object) {
        if (!found && object.Name() == name) found = &object;
    });
    if (!found) throw std::runtime_error(Object().Name() + " has no " + std::string(name));
    return *found;
}

void ModalView::OnClick(std::string_view buttonName, std::function<void()> action) const {
    Part(buttonName).Get<Button>().actions.emplace_back([action](SceneObject& /*button*/) { action(); });
}

void ModalView::Awake() {
    Object().KeepAcrossScenes();
    OnClick("CloseButton", [this] { Close(); });
    OnOpen();
}

void ModalView::Update() {
    if (InputDevices::Current().WasKeyPressed(KeyboardKey::ESCAPE)) Close();
}

// Hides the view before destroying it. OnClose comes last and still runs on this component, so
// Destroy must not free it at once.
void ModalView::Close() {
    Object().SetActive(false);
    Object().Destroy();
    OnClose();
}

}  // namespace Daub
