// One line of editable text, shown by the first Text below it that is named "Text". Beside that there may be a "Caret"
// and a "Placeholder". It has the keyboard while it is the selected object. The text is seen within the mask of its
// parent, or else within its own rectangle: while it is edited, a text too long for that slides aside as far as it
// takes to keep the caret in view, and otherwise it shows its beginning.
#pragma once

#include <string>

#include "engine/text/text_layout.h"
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
    // When above zero, a text that the field cannot show whole at its font size is set smaller, as far as this.
    float minFontSize = 0;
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
    // When wider than the field as it was laid out: how far it may widen, to the right, to show its whole text before
    // the text is set smaller. The field lays itself out again at once.
    void SetWidestWidth(float width);
    // The width at which the field shows its whole text, with a caret after it, at that font size.
    float WidthFor(float fontSize) const;

private:
    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;

    void Insert(std::string_view typed);
    bool HandleKeys();
    void Show();
    // Widens the field and sets the font size for the text.
    void Fit();
    // Where the text is seen, and the text's own rectangle while it is not slid aside, in the space of its parent.
    Rect View() const;
    Rect RestBox() const;
    // Of the text's ink and of a caret after it, at the font size that the field was laid out with.
    struct Reach {
        float ink = 0;
        float caret = 0;
    };
    Reach ReachOfText() const;
    float CaretHalfWidth() const;

    std::string value;
    // A byte offset at the start of a character.
    size_t caret = 0;
    bool hadFocus = false;
    float blinkTime = 0;
    // Where the text lies while it is not slid aside.
    float restX = 0;
    // As it was laid out.
    float fontSize = 0;
    float narrowestWidth = 0;
    float widestWidth = 0;
    // The text at `fontSize`, to measure.
    mutable TextLayoutCache measure;
    Ref<Text> label;
    Ref<SceneObject> caretBar;
    Ref<SceneObject> placeholder;
};

}  // namespace Daub
