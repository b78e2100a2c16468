/*
 * Follows the floor's paint colour through common, bonus and challenge levels, reading it from the
 * material that the maze uses.
 */
#include "game/colors/paint_config.h"
#include "tests/support/maze_test.h"

namespace Daub {
namespace {

class PaintPalettes : public MazeTest {
protected:
    static Color Paint() { return Maze().floorColoredMaterial->color; }
};

TEST_F(PaintPalettes, CommonLevelsKeepTheirPaintUntilAWin) {
    Load("level", 1);
    const PaintConfig& config = Config<PaintConfig>();
    const Color first = config.palettes[config.startingPaletteIndex].paintColor;
    EXPECT_EQ(Paint(), first);

    Load("bonus", 1);
    const Color earlier = Paint();
    Play("wait 0.5");
    // In a bonus level the paint changes by itself as time passes.
    EXPECT_NE(Paint(), earlier);
    Load("level", 2);
    EXPECT_EQ(Paint(), first);

    // Six wins in a row; the counter is not the level played, which is 2 each time.
    for (int level = 3; level < 9; ++level) {
        const Color before = Paint();
        Play("solve");
        Load("level", 2);
        EXPECT_NE(Paint(), before);
    }
    Load("challenge", 1);
    EXPECT_EQ(Paint(), config.challengePalette.paintColor);
}

}  // namespace
}  // namespace Daub
