/*
 * Turns keys and typed text into edits of `value` at the byte offset `caret`, then shows the
 * result in the label once a frame. Awake has to run first: it finds the label and records the
 * position, font size and width that later measurements start from. Show copies the value, lets
 * Fit choose the width and font size, and only then reads the label's layout to slide the text and
 * place the caret. Whether the field is focused is not stored as such but asked of the event
 * system, which holds the selected object.
 */
#include "engine/ui/input_field.h"

#include "engine/text/font.h"
#include "engine/time/time.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_mapping.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"

namespace Daub {
namespace {

constexpr float BLINK_PERIOD = 1;

// In UTF-8 the later bytes of a character have 10 as their top bits. Of the two bytes of "é", C3
// and A9, only C3 passes.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Moves at least one byte, then past the rest of that character; at the end of the text it stays
// put.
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
    // The caret stands at the pen of the first glyph that begins at or after it, or behind the
    // last glyph when there is none.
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

void InputField::SetWidestWidth(float width) {
    if (width == widestWidth) return;
    widestWidth = width;
    // Before Awake there is no label, so the width is merely stored, and the Show in Awake applies
    // it.
    if (label) Show();
}

// Scales what was measured at the laid-out font size, so nothing is laid out anew: ink of 200 at
// size 40 counts as 100 at size 20. The caret's own width does not scale.
float InputField::WidthFor(float size) const {
    const Reach reach = ReachOfText();
    const float scale = size / fontSize;
    const float margins = Object().GetRect().Size().x - View().size.x;
    return std::max(reach.ink * scale, reach.caret * scale + CaretHalfWidth()) + margins;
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
    // These three are read before the first Show, which may itself move the label, shrink its font
    // or widen the field.
    restX = label->Object().GetRect().AnchoredPosition().x;
    fontSize = label->fontSize;
    narrowestWidth = Object().GetRect().Size().x;
    label->richText = false;
    caretBar = label->Object().Find("../Caret");
    placeholder = label->Object().Find("../Placeholder");
    Show();
}

void InputField::Update() {
    const bool focused = IsFocused();
    // True only in the first update after the focus went. Listeners get a copy, so one that calls
    // SetValue does not change the text that the others receive.
    if (std::exchange(hadFocus, focused) && !focused) onEndEdit.Call(std::string(value));
    if (focused) {
        const size_t caretBefore = caret;
        const bool erased = HandleKeys();
        // Taken after the erasing, because a letter erased and another typed in the same frame
        // would leave the length as it was.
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
    // Finds the first glyph whose middle lies to the right of the press. For a glyph at 10 that is
    // 8 wide, a press at 13 puts the caret before it and one at 15 after it.
    const auto after =
        std::ranges::find_if(glyphs, [x](const auto& glyph) { return glyph.pen.x + glyph.advance / 2 > x; });
    caret = after == glyphs.end() ? value.size() : after->byte;
    blinkTime = 0;
}

void InputField::Insert(std::string_view typed) {
    for (size_t at = 0; at < typed.size(); at = NextCharacter(typed, at)) {
        if (characterLimit > 0 && std::ranges::count_if(value, StartsCharacter) >= characterLimit) return;
        // Without the cast, where char is signed, the bytes of characters beyond ASCII would be
        // negative and be refused as control characters.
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
        // Copied so that onSubmit gets the same text even if a listener of onEndEdit sets another
        // value.
        const std::string entered = value;
        onEndEdit.Call(entered);
        onSubmit.Call(entered);
    }
    if (pressed(KeyboardKey::LEFT_ARROW)) caret = PreviousCharacter(value, caret);
    if (pressed(KeyboardKey::RIGHT_ARROW)) caret = NextCharacter(value, caret);
    if (pressed(KeyboardKey::HOME)) caret = 0;
    if (pressed(KeyboardKey::END)) caret = value.size();

    // The range to erase runs from `caret` to `end`, so `end` must be fixed before Backspace moves
    // the caret. In "abc" with the caret at 1, Delete erases 1 to 2, Backspace 0 to 1, and both
    // together 0 to 2. At either end of the text the range can be empty, and then nothing counts
    // as erased.
    const size_t end = pressed(KeyboardKey::DELETE) ? NextCharacter(value, caret) : caret;
    if (pressed(KeyboardKey::BACKSPACE)) caret = PreviousCharacter(value, caret);
    value.erase(caret, end - caret);
    return end > caret;
}

void InputField::Show() {
    label->text = value;
    if (placeholder) placeholder->SetActive(value.empty());
    Fit();

    UiRect& rect = label->Object().GetRect();
    const TextLayout& layout = label->Layout();
    const float x = CaretX(layout, caret, rect.Size().x * label->alignment.x);
    const bool focused = IsFocused();
    const float caretHalf = CaretHalfWidth();
    // What must be seen, in the view's space, as the text lies at rest.
    const float boxLeft = RestBox().min.x;
    const std::optional<Rect> ink = InkOf(layout, *label);
    float begin = ink ? ink->min.x : x;
    float end = ink ? ink->Max().x : x;
    if (focused) {
        begin = std::min(begin, x - caretHalf);
        end = std::max(end, x + caretHalf);
    }
    begin += boxLeft;
    end += boxLeft;

    const Rect view = View();
    float shift = 0;
    if (end - begin <= view.size.x) {
        // The clamp needs its lower bound not above its upper one, which the test for fitting
        // ensures. In a view from 0 to 100, text from 70 to 110 may shift by -70 to -10, so it
        // moves by -10.
        shift = std::clamp(0.0F, view.min.x - begin, view.Max().x - end);
    } else {
        shift = std::max(0.0F, view.min.x - begin);
        if (focused) {
            // The caret, and the letter before it, which may reach past the caret.
            float caretEnd = boxLeft + x + caretHalf;
            for (const TextLayout::Glyph& glyph : layout.glyphs) {
                const std::optional<Rect> area = glyph.byte < caret ? InkOf(glyph, *label) : std::nullopt;
                if (area) caretEnd = std::max(caretEnd, boxLeft + area->Max().x);
            }
            // Slides left just far enough for the caret: with the view from 0 to 100, text from 0
            // to 180 and the caret's end at 150, the shift is -50.
            shift = std::max(std::min(shift, view.Max().x - caretEnd), view.Max().x - end);
        }
    }
    if (rect.AnchoredPosition().x != restX + shift) rect.SetAnchoredX(restX + shift);

    if (!caretBar) return;
    // Shown in the first half of each period, so setting `blinkTime` to 0 makes the caret visible
    // at once after a move or a press.
    caretBar->SetActive(focused && blinkTime < BLINK_PERIOD / 2);
    // Read after the label has been moved, so that the caret slides along with the text.
    const float left = label->Object().LocalPosition().x + rect.LocalRect().min.x;
    caretBar->SetLocalPosition({left + x, caretBar->LocalPosition().y, 0});
}

void InputField::Fit() {
    const Reach reach = ReachOfText();
    const float caretHalf = CaretHalfWidth();
    UiRect& field = Object().GetRect();
    if (widestWidth > 0) {
        // A text that outgrows the field widens it first, as far as it may, and keeps the margins that it has at rest.
        const float margins = field.Size().x - label->Object().GetRect().Size().x;
        const float wanted = std::max(reach.ink, reach.caret + caretHalf) + margins;
        // The inner maximum keeps the bounds in order when `widestWidth` is below the laid-out
        // width; the field then keeps that width.
        const float width = std::clamp(wanted, narrowestWidth, std::max(narrowestWidth, widestWidth));
        if (width != field.Size().x) {
            const Vec2 min = field.OffsetMin();
            // The part of the width that comes from the anchors. With a width of 300 and a size
            // delta of 100 it is 200, so a width of 350 needs offsets 150 apart. The left offset
            // stays, and the field grows to the right.
            const float anchored = field.Size().x - field.SizeDelta().x;
            field.SetOffsets(min, {min.x + width - anchored, field.OffsetMax().y});
        }
    }
    // Then it is set smaller, as far as it may, to show whole where it is seen.
    float scale = 1;
    const float room = View().size.x;
    if (reach.ink > room) scale = std::min(scale, room / reach.ink);
    // The caret keeps its width while the text shrinks, so its half is taken off the room first:
    // room 100, half 1 and reach 198 give a scale of 0.5.
    if (reach.caret > 0 && reach.caret + caretHalf > room) scale = std::min(scale, (room - caretHalf) / reach.caret);
    // The inner minimum keeps a label laid out below `minFontSize` from being enlarged. Without a
    // minimum the size stays, and Show slides the text instead.
    label->fontSize = minFontSize > 0 ? std::max(fontSize * scale, std::min(minFontSize, fontSize)) : fontSize;
}

Rect InputField::RestBox() const {
    const SceneObject& text = label->Object();
    const UiRect& rect = text.GetRect();
    // Takes the present slide back out, so that the result does not depend on where the last Show
    // left the text.
    const float shift = rect.AnchoredPosition().x - restX;
    return {Vec2(text.LocalPosition()) - Vec2(shift, 0) + rect.LocalRect().min, rect.Size()};
}

Rect InputField::View() const {
    const SceneObject* parent = label->Object().Parent();
    const RectMask* mask = parent ? parent->TryGet<RectMask>() : nullptr;
    return mask ? Inset(parent->GetRect().LocalRect(), mask->padding) : RestBox();
}

InputField::Reach InputField::ReachOfText() const {
    TextFormat format = *label;
    // Measures at the laid-out size, not at the label's present one, or each shrinking would build
    // on the one before.
    format.fontSize = fontSize;
    const TextLayout& layout = measure.Get(value, format, label->Object().GetRect().Size());
    if (layout.glyphs.empty()) return {};
    const TextLayout::Glyph& last = layout.glyphs.back();
    const std::optional<Rect> ink = InkOf(layout, *label);
    const float left = ink ? ink->min.x : 0;
    return {ink ? ink->size.x : 0, last.pen.x + last.advance - left};
}

float InputField::CaretHalfWidth() const {
    return caretBar ? caretBar->GetRect().Size().x / 2 : 0;
}

}  // namespace Daub
