/*
 * Scatters decorations 200 times around a small and a large maze in turn and checks the rules that
 * any random layout must keep.
 */
#include "game/maze/decoration_layout.h"

#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using DecorationLayout = EngineTest;

TEST_F(DecorationLayout, KeepsClearOfTheMazeItsSidesAndEachOther) {
    for (int round = 0; round < 200; ++round) {
        const Vec2 size = round % 2 == 0 ? Vec2(5, 6) : Vec2(17, 32);
        const std::vector<DecorationPlace> places = ScatterDecorations(size);
        ASSERT_GE(places.size(), 4U);
        ASSERT_LE(places.size(), 7U);
        for (size_t i = 0; i < places.size(); ++i) {
            const Vec2 point{places[i].position.x, places[i].position.z};
            const Vec2 direction = glm::normalize(point);
            // Pulled almost 2 units towards the centre, a place must still be outside the maze on
            // one axis. For size 5x6, (0, 5) becomes (0, 3.001) and passes, as half the depth is
            // 3.
            const Vec2 twoUnitsInward = glm::abs(point - direction * 1.999F);
            EXPECT_TRUE(twoUnitsInward.x >= size.x / 2 || twoUnitsInward.y >= size.y / 2);
            // At least about 30 degrees away from the x axis, which keeps the sides free.
            EXPECT_GE(std::abs(direction.y), 0.499F);
            for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(places[i].position, places[j].position), 3.025F);
        }
    }
}

}  // namespace
}  // namespace Daub
