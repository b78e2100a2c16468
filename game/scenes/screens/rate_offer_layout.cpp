/*
 * Builds the rating prompt as a tree of nodes whose taps go to RateOffer. The stars report which
 * of them was tapped, while the rate and close buttons have handlers of their own.
 */
#include "game/scenes/screens/rate_offer_layout.h"

#include "framework/common_ui/rate_offer.h"
#include "game/scenes/kit/kit.h"

namespace Daub {
namespace {

constexpr int STAR_COUNT = 5;
constexpr float STAR_SIZE = 80;

Node Stars() {
    std::vector<Node> stars;
    for (int i = 0; i < STAR_COUNT; ++i) {
        // Names count from 1 but the handler's argument counts from 0: "Star1" passes 0 and
        // "Star5" passes 4. Five stars of 80 with four gaps of 8 take 432 units, which fits the
        // panel's 496.
        stars.push_back(Group("Star" + std::to_string(i + 1), Vec2(STAR_SIZE),
                              {Icon("Inactive", "star-empty", STAR_SIZE), Icon("Active", "star", STAR_SIZE)})
                            .Do(Pressable())
                            .OnClick(&RateOffer::OnStarClicked, i));
    }
    return Row("Stars", 8, std::move(stars));
}

}  // namespace

Node RateOfferLayout() {
    // clang-format off
    return Screen<RateOffer>("RateOffer", {
        Backdrop(),
        Panel("Box", {496, 416}, {"Having fun?", Theme::GEM}, {
            Label("Text", "Tap a star to rate the game", TextStyle::HEADING).Size({440, 48}).AtTop(80),
            Stars().At({0, 8}),
            PushButton("RateButton", "Rate").Child(Gleam()).AtBottom(40).OnClick(&RateOffer::OnRateClicked),
            CloseButton().Do(Fadeable()).OnClick(&RateOffer::OnCloseClicked),
        }),
    });
    // clang-format on
}

}  // namespace Daub
