#include "game/scenes/kit/safe_fit.h"

#include <gtest/gtest.h>

namespace Daub {
namespace {

// A screen 1280 high, from -640 to 640, with a counter at the top right and a title and a button in the middle.
const Rect COUNTER{{100, 488}, {152, 56}};
const Rect TITLE{{-180, 400}, {360, 80}};
const Rect NARROW_TITLE{{-90, 400}, {180, 80}};
const Rect BUTTON{{-170, -500}, {340, 100}};
constexpr float BANNER = 64;

SafeFit::Room RoomFor(float top, float bottom, bool banner = true) {
    SafeFit::Room room{.cornersDrop = top};
    room.stripTopWithoutInset = -640 + (banner ? BANNER : 0);
    room.stripTop = room.stripTopWithoutInset + bottom;
    room.corners = {{COUNTER.min - Vec2(0, top), COUNTER.size}};
    return room;
}

TEST(SafeFitTest, MovesAndShrinksOnlyAsFarAsTheCornersAndTheStripMake) {
    struct Case {
        const char* what;
        std::vector<Rect> items;
        SafeFit::Room room;
        float drop;
        float scale;
    };
    // Without a notch the title is 8 below the counter, which with a notch of 60 drops onto it.
    const std::vector<Case> cases = {
        {"no notch", {TITLE, BUTTON}, RoomFor(0, 0), 0, 1},
        {"a notch, and a title beside the counter", {TITLE, BUTTON}, RoomFor(60, 0), 60, 1},
        {"a notch, and a title that the counter passes by", {NARROW_TITLE, BUTTON}, RoomFor(90, 60), 0, 1},
        {"a gesture bar with room above the strip", {TITLE, BUTTON}, RoomFor(0, 60), 0, 1},
        {"a notch and a gesture bar", {TITLE, BUTTON}, RoomFor(60, 60), 60, 0.947F},
        {"the same without the banner", {TITLE, BUTTON}, RoomFor(60, 60, false), 60, 1},
    };
    for (const Case& each : cases) {
        const SafeFit::Fit fit = SafeFit::Solve(each.items, each.room);
        EXPECT_NEAR(fit.drop, each.drop, 0.5F) << each.what;
        EXPECT_NEAR(fit.scale, each.scale, 0.01F) << each.what;

        // Whatever the fit, the title then keeps clear of the counter and the button of the strip.
        const Rect& title = each.items.front();
        const Rect& counter = each.room.corners.front();
        const auto place = [&](float y) { return y - fit.drop + (1 - fit.scale) * (title.Max().y - y); };
        if (fit.scale * title.Max().x > counter.min.x) EXPECT_LE(place(title.Max().y), counter.min.y) << each.what;
        EXPECT_GE(place(each.items.back().min.y), each.room.stripTop) << each.what;
    }
}

TEST(SafeFitTest, KeepsAnOverlapThatTheLayoutHadWithoutANotchAndAddsNone) {
    // The box of a tilted picture reaches past the counter's lower edge, although the picture itself does not.
    const Rect tilted{{120, 420}, {120, 100}};
    EXPECT_EQ(SafeFit::Solve({tilted, BUTTON}, RoomFor(0, 0)), (SafeFit::Fit{0, 1}));
    EXPECT_NEAR(SafeFit::Solve({tilted, BUTTON}, RoomFor(40, 0)).drop, 40, 0.01F);
}

}  // namespace
}  // namespace Daub
