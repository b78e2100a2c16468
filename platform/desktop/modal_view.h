// The base of what a desktop service lays over the game as a phone's system would. It takes all input while it is up,
// and goes by its "CloseButton" or the back key.
#pragma once

#include "engine/input/input_devices.h"
#include "engine/scene/scene_object.h"

namespace Daub {

class ModalView : public Component {
protected:
    ModalView() = default;

    // The object of that name anywhere in the view, so that a layout may nest its parts as it likes.
    SceneObject& Part(std::string_view name) const;

    void OnClick(std::string_view buttonName, std::function<void()> action) const;
    void Close();

    virtual void OnOpen() = 0;
    virtual void OnClose() {}

private:
    void Awake() final;
    void Update() final;

    InputGrab grab;
};

}  // namespace Daub
