// The start rehearses the draw states that a new player's first minute needs, from a list in the assets. A state that
// the game comes to use, and that the list lacks, stalls the frame that first draws in it.
#include "engine/core/assets.h"
#include "engine/render/pipeline/draw_state.h"
#include "engine/render/renderer.h"
#include "tests/support/game_test.h"

namespace Daub {
namespace {

std::vector<std::string> ListedStates() {
    const std::string list = Assets::Read("shaders/draw_states.txt");
    const std::vector<std::string_view> lines = LinesOfStateList(list);
    return {lines.begin(), lines.end()};
}

TEST_F(GameTest, TheRehearsedStatesAreThoseOfTheStartAndTheFirstLevel) {
    FrameProfile profile;
    Game().RecordInto(&profile);
    Play("enter\nsolve\nwait 3");
    ASSERT_EQ(State("phase"), "WON");
    Game().RecordInto(nullptr);

    const std::vector<std::string> used = Game().GetRenderer().DrawStatesUsed();
    std::string lines;
    for (const std::string& state : used) lines += state + '\n';
    EXPECT_EQ(ListedStates(), used) << "The list in the assets should read:\n" << lines;
}

}  // namespace
}  // namespace Daub
