/*
 * Checks the text form of a draw state in both directions: valid lines must survive parsing and
 * writing unchanged, and faulty ones must yield no state. A line holds four words in a fixed
 * order, for the shape, the features, the paint mode and the target, followed by a name=format
 * entry for each texture.
 */
#include "engine/render/pipeline/draw_state.h"

#include <gtest/gtest.h>

#include "engine/render/pipeline/shader_library.h"

namespace Daub {
namespace {

TEST(DrawState, ReadsBackWhatItWrites) {
    for (const std::string line : {
             "mesh none solid sampled",
             "mesh textured+shiny+fogged blended+additive plain picture=rgba+mipmaps+repeat+pow2-width+pow2-height",
             "mesh none depth-only sampled",
             "flat textured+field on-top plain picture=rgba+pow2-height field=single+pow2-width",
             "flat none covering sampled",
         }) {
        const std::optional<DrawState> state = DrawState::Parse(line);
        // ASSERT leaves the test on failure, so an empty optional is not read below.
        ASSERT_TRUE(state) << line;
        EXPECT_EQ(state->ToText(), line);
    }
    // A round trip would not notice two words swapped both in reading and in writing, so the
    // fields are looked at too.
    const DrawState mesh = *DrawState::Parse("mesh shiny blended plain");
    EXPECT_EQ(mesh.features, +Shader::SHINY);
    EXPECT_EQ(mesh.mode, PaintMode::BLENDED);
    EXPECT_TRUE(mesh.plainTarget);
}

TEST(DrawState, RefusesLinesThatNameNoState) {
    // Each line breaks a rule: a missing, unknown, repeated or surplus word, or a pair that does
    // not go together, such as flat with shiny.
    for (const std::string line : {
             "",
             "mesh none solid",
             "quad none solid sampled",
             "mesh glossy solid sampled",
             "mesh shiny+shiny solid sampled",
             "mesh none sideways sampled",
             "mesh none solid elsewhere",
             "mesh none solid sampled extra",
             // A texture goes with the feature that samples it, and the other way round.
             "mesh textured solid sampled",
             "mesh none solid sampled picture=rgba",
             "flat field on-top sampled picture=rgba",
             "mesh field solid sampled field=single",
             "flat shiny on-top sampled",
             "flat none blended+additive sampled",
             "mesh textured solid sampled picture=grey",
             "mesh textured solid sampled picture=rgba+mipmaps+mipmaps",
             "mesh textured solid sampled picture=rgba picture=rgba",
             "mesh textured solid sampled picture",
         }) {
        EXPECT_FALSE(DrawState::Parse(line)) << line;
    }
}

}  // namespace
}  // namespace Daub
