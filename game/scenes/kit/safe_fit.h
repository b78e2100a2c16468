// Keeps what a screen shows in its middle clear of the round buttons and counters in the top corners, which move down
// with a notch, and of the banner's strip along the bottom, which rises with a gesture bar.
//
// On a screen: where a corner widget or the strip would meet the screen's content, the content moves down only as far
// as it must, and shrinks, about its top, only as far as it then has to; elsewhere it stays where its layout puts it.
// What fills the screen behind it stays, and so does whatever keeps to the safe area by itself. It measures the
// content once, at rest, and works the fit out again whenever the picture's shape, the safe area, the banner or the
// corner widgets that are seen change.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Daub {

class SafeFit final : public Component {
public:
    // Canvas units kept free between the content and what it must not meet, where its layout left that much.
    static constexpr float CLEARANCE = 8;
    // The content shrinks no further than this, and then keeps clear of the corners before the strip.
    static constexpr float MIN_SCALE = 0.6F;

    struct Room {
        // All in canvas units, and places from the canvas's middle.
        // How far the corner widgets have moved down from where they stand without a notch.
        float cornersDrop = 0;
        // Where the strip's top, or the screen's lower edge, would be without a gesture bar, and is.
        float stripTop = 0;
        float stripTopWithoutInset = 0;
        std::vector<Rect> corners;
    };
    struct Fit {
        float drop = 0;
        float scale = 1;
        bool operator==(const Fit&) const = default;
    };
    // How far the content, made of `items` as its layout places them, moves down and how much it shrinks about its top
    // middle, so as to keep clear of what the room holds.
    static Fit Solve(const std::vector<Rect>& items, const Room& room);

private:
    struct Part {
        Ref<SceneObject> object;
        Vec2 anchored{0};
        // Where its origin stands, in canvas units.
        Vec2 origin{0};
    };

    void LateUpdate() override;
    void Measure();
    void CollectParts(SceneObject& layer, Vec2 screen);
    Room RoomNow() const;
    void Apply(const Fit& fit);

    bool measured = false;
    std::vector<Part> parts;
    std::vector<Rect> items;
    std::vector<Ref<SceneObject>> cornerWidgets;
    float contentTop = -std::numeric_limits<float>::max();
    // What the fit was last worked out for: the picture's size, the insets, the banner, and where each corner widget
    // that is seen stands.
    std::vector<float> situation;
    std::vector<float> lastSituation;
};

}  // namespace Daub
