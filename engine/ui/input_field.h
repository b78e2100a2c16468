// One line of editable text, shown by the first Text below it that is named "Text". Beside that there may be a "Caret"
// and a "Placeholder". It has the keyboard while it is the selected object.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/listeners.h"

namespace Daub {

class Text;

class InputField final : public Control {
public:
    // In characters; 0 for no limit.
    int characterLimit = 0;
    // Characters that cannot be typed, such as the key that opens the field. ASCII only. Characters that the font
    // cannot draw are never taken either.
    std::string ignoredCharacters;
    // After each edit by the player.
    Listeners<const std::string&> onChanged;
    // On Return.
    Listeners<const std::string&> onSubmit;
    // On Return, and when the field loses the keyboard.
    Listeners<const std::string&> onEndEdit;

    // While true, keys mean text and not shortcuts.
    static bool IsAnyFocused();

    const std::string& Value() const { return value; }
    // Puts the caret at the end. The listeners are not called.
    void SetValue(std::string text);
    bool IsFocused() const;
    void Focus();
    void Unfocus();

private:
    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;

    void Insert(std::string_view typed);
    bool HandleKeys();
    void Show();

    std::string value;
    // A byte offset at the start of a character.
    size_t caret = 0;
    bool hadFocus = false;
    float blinkTime = 0;
    // Where the text lies while it is not slid aside.
    float restX = 0;
    Ref<Text> label;
    Ref<SceneObject> caretBar;
    Ref<SceneObject> placeholder;
};

}  // namespace Daub
