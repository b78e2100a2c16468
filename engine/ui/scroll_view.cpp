/*
 * Scrolls by moving the content's rectangle. The offset is not stored but read back from where the
 * content lies, and MoveTo is what writes it. A drag sets the offset from the pointer and measures
 * a velocity; once the drag is over, LateUpdate hands each frame to Glide, which spends that
 * velocity and pulls the content back within its ends.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"
#include "engine/ui/layout_group.h"

namespace Daub {
namespace {

// Rates of exponential approach, per second.
constexpr float FRICTION = 2.5F;
constexpr float OVERSHOOT_FRICTION = 30;
constexpr float SPRING = 14;
constexpr float VELOCITY_SMOOTHING = 25;

constexpr float REST_SPEED = 5;
constexpr float REST_DISTANCE = 0.1F;
constexpr float OVERDRAG = 0.35F;
constexpr float WHEEL_STEP = 80;

// Covers the same share of the way in equal time, whatever the frame rate. At rate 14, a frame of
// 1/60 s closes about 21% of the gap.
float Approach(float from, float to, float rate, float seconds) {
    return Lerp(to, from, std::exp(-rate * seconds));
}

}  // namespace

float ScrollView::Offset() const {
    const Rect view = LocalRect();
    const Rect own = Content().GetRect().LocalRect();
    const Vec2 position(Content().LocalPosition());
    return axis == Axis::X ? view.min.x - position.x - own.min.x : position.y + own.Max().y - view.Max().y;
}

float ScrollView::MaxOffset() const {
    // Content shorter than the view gives 0, which keeps the clamps to this range valid.
    return std::max(Content().GetRect().Size()[static_cast<int>(axis)] - ViewLength(), 0.0F);
}

void ScrollView::MoveTo(float offset) const {
    const float step = offset - Offset();
    UiRect& rect = Content().GetRect();
    // Glide comes here every frame, so steps below 0.01 units leave a resting rectangle alone.
    if (std::abs(step) < REST_DISTANCE / 10) return;
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (axis == Axis::X ? Vec2(-step, 0) : Vec2(0, step)));
}

void ScrollView::SetOffset(float offset) {
    velocity = 0;
    MoveTo(std::clamp(offset, 0.0F, MaxOffset()));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    LayOutNow(Content());
    // The offset grows downwards from the top while y grows upwards, so y = 0.25 means three
    // quarters of the maximum.
    SetOffset(MaxOffset() * (axis == Axis::X ? position.x : 1 - position.y));
}

float ScrollView::Along(Vec2 screenPoint) const {
    const Vec2 local = ScreenMapping::Of(Object()).ToLocal(screenPoint);
    return axis == Axis::X ? -local.x : local.y;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    dragging = true;
    velocity = 0;
    // Starts from the press, not the present position, so the content also makes up the distance
    // covered before the drag was recognised.
    lastPointer = Along(event.pressPosition);
    grabOffset = Offset() - lastPointer;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const float pointer = Along(event.position);
    const float wanted = grabOffset + pointer;
    // Beyond an end the content follows at 35%: with a maximum of 100, a wanted 120 gives 107.
    MoveTo(Lerp(std::clamp(wanted, 0.0F, MaxOffset()), wanted, OVERDRAG));
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        velocity = Approach(velocity, (pointer - lastPointer) / seconds, VELOCITY_SMOOTHING, seconds);
    }
    lastPointer = pointer;
}

void ScrollView::OnWheel(float notchesUp) {
    if (!dragging) SetOffset(Offset() - notchesUp * WHEEL_STEP);
}

void ScrollView::LateUpdate() {
    if (!dragging) Glide(Time::UnscaledDelta());
}

void ScrollView::Glide(float seconds) {
    MoveTo(Offset() + velocity * seconds);
    const float inside = std::clamp(Offset(), 0.0F, MaxOffset());
    // Speed dies much faster beyond an end, so that the spring below soon prevails.
    velocity = Approach(velocity, 0, inside == Offset() ? FRICTION : OVERSHOOT_FRICTION, seconds);
    if (std::abs(velocity) < REST_SPEED) velocity = 0;
    EaseTowards(inside, seconds);
}

void ScrollView::EaseTowards(float offset, float seconds) {
    MoveTo(std::abs(offset - Offset()) < REST_DISTANCE ? offset : Approach(Offset(), offset, SPRING, seconds));
}

}  // namespace Daub
