#include "engine/ui/input_field.h"

#include "engine/text/font.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"

namespace Daub {
namespace {

constexpr float BLINK_PERIOD = 1;

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t NextCharacter(std::string_view text, size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && !StartsCharacter(text[at])) ++at;
    return at;
}

size_t PreviousCharacter(std::string_view text, size_t at) {
    if (at > 0) --at;
    while (at > 0 && !StartsCharacter(text[at])) --at;
    return at;
}

// From the left edge of the text's rectangle.
float CaretX(const TextLayout& layout, size_t caret, float whenEmpty) {
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (glyph.byte >= caret) return glyph.pen.x;
    }
    return layout.glyphs.empty() ? whenEmpty : layout.glyphs.back().pen.x + layout.glyphs.back().advance;
}

}  // namespace

bool InputField::IsAnyFocused() {
    const SceneObject* selected = UiEventSystem::Current().Selected();
    return selected && selected->TryGet<InputField>();
}

bool InputField::IsFocused() const {
    return UiEventSystem::Current().Selected() == &Object();
}

void InputField::Focus() {
    UiEventSystem::Current().Select(&Object());
}

void InputField::Unfocus() {
    if (IsFocused()) UiEventSystem::Current().Select(nullptr);
}

void InputField::SetValue(std::string text) {
    value = std::move(text);
    caret = value.size();
    if (label) Show();
}

void InputField::Awake() {
    for (Text* text : Object().FindAllInChildren<Text>(Search::ALL)) {
        if (text->Object().Name() != "Text") continue;
        label = text;
        break;
    }
    restX = label->Object().GetRect().AnchoredPosition().x;
    label->richText = false;
    caretBar = label->Object().Find("../Caret");
    placeholder = label->Object().Find("../Placeholder");
    Show();
}

void InputField::Update() {
    const bool focused = IsFocused();
    if (std::exchange(hadFocus, focused) && !focused) onEndEdit.Call(std::string(value));
    if (focused) {
        const size_t caretBefore = caret;
        const bool erased = HandleKeys();
        const size_t lengthBefore = value.size();
        Insert(InputDevices::ForGame().TypedText());
        blinkTime = caret != caretBefore ? 0 : std::fmod(blinkTime + Time::UnscaledDelta(), BLINK_PERIOD);
        if (erased || value.size() != lengthBefore) onChanged.Call(std::string(value));
    }
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const float x =
        ScreenMapping::Of(label->Object()).ToLocal(event.position).x - label->Object().GetRect().LocalRect().min.x;
    const auto& glyphs = label->Layout().glyphs;
    const auto after =
        std::ranges::find_if(glyphs, [x](const auto& glyph) { return glyph.pen.x + glyph.advance / 2 > x; });
    caret = after == glyphs.end() ? value.size() : after->byte;
    blinkTime = 0;
}

void InputField::Insert(std::string_view typed) {
    for (size_t at = 0; at < typed.size(); at = NextCharacter(typed, at)) {
        if (characterLimit > 0 && std::ranges::count_if(value, StartsCharacter) >= characterLimit) return;
        if (static_cast<unsigned char>(typed[at]) < ' ' || ignoredCharacters.find(typed[at]) != std::string::npos)
            continue;
        const std::string_view character = typed.substr(at, NextCharacter(typed, at) - at);
        // Better a letter refused as it is typed than a name that shows as boxes, or in the wrong order.
        if (!Font::Current().CanDraw(character)) continue;
        value.insert(caret, character);
        caret += character.size();
    }
}

// Answers whether something was erased.
bool InputField::HandleKeys() {
    const auto pressed = [](KeyboardKey key) { return InputDevices::ForGame().WasKeyPressed(key); };
    if (pressed(KeyboardKey::RETURN)) {
        const std::string entered = value;
        onEndEdit.Call(entered);
        onSubmit.Call(entered);
    }
    if (pressed(KeyboardKey::LEFT_ARROW)) caret = PreviousCharacter(value, caret);
    if (pressed(KeyboardKey::RIGHT_ARROW)) caret = NextCharacter(value, caret);
    if (pressed(KeyboardKey::HOME)) caret = 0;
    if (pressed(KeyboardKey::END)) caret = value.size();

    const size_t end = pressed(KeyboardKey::DELETE) ? NextCharacter(value, caret) : caret;
    if (pressed(KeyboardKey::BACKSPACE)) caret = PreviousCharacter(value, caret);
    value.erase(caret, end - caret);
    return end > caret;
}

void InputField::Show() {
    label->text = value;
    if (placeholder) placeholder->SetActive(value.empty());

    // While it is edited, a long text slides left as far as it takes to keep the caret in view. Otherwise it shows its
    // beginning.
    UiRect& rect = label->Object().GetRect();
    const float x = CaretX(label->Layout(), caret, rect.Size().x * label->alignment.x);
    const float shift = IsFocused() ? std::min(rect.Size().x - x, 0.0F) : 0;
    if (rect.AnchoredPosition().x != restX + shift) rect.SetAnchoredX(restX + shift);

    if (!caretBar) return;
    caretBar->SetActive(IsFocused() && blinkTime < BLINK_PERIOD / 2);
    const float left = label->Object().LocalPosition().x + rect.LocalRect().min.x;
    caretBar->SetLocalPosition({left + x, caretBar->LocalPosition().y, 0});
}

}  // namespace Daub
