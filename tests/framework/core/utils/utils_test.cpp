/*
 * Checks the measuring and fitting of models against boxes of known size, and file copies into the
 * folder for persistent data.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "framework/core/utils/p_file.h"
#include "framework/core/utils/p_math.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using UtilsTest = EngineTest;

Node Box(Vec3 size) {
    Mesh diagonal;
    // Two opposite corners are enough, since only the bounds are used and nothing is drawn.
    diagonal.vertices = {{.position = -size / 2.0F}, {.position = size / 2.0F}};
    return Node("Box").With<MeshRenderer>(Share(diagonal), Materials::Lit());
}

TEST_F(UtilsTest, OnlyActiveGeometryIsMeasuredAndFitted) {
    // The box at -5 under a parent at 5 ends up at the origin. The inactive box and the particles
    // would widen the bounds if they were counted.
    const SceneObject& model =
        Node("Model", {Box({2, 4, 1}).Position({-5, 0, 0}), Node("Off", {Box(Vec3(50))}).Inactive(),
                       Node("Sparks").With<ParticleSystem>().Position({9, 9, 9})})
            .Position({5, 0, 0})
            .Spawn();
    for (const bool superAccurate : {true, false}) {
        EXPECT_EQ(PMath::GetBounds(model, superAccurate).Center(), Vec3(0));
        EXPECT_EQ(PMath::GetBounds(model, superAccurate).Size(), Vec3(2, 4, 1));
    }
    // The ratios are 3/2, 3/4 and 6/1, and the smallest decides.
    EXPECT_EQ(PMath::GetFitScale(model, Box({3, 3, 6}).Spawn()), Vec3(0.75F));
    // The model stands 5 to the right of its visible centre, so centring that on x = 1 needs x =
    // 6.
    EXPECT_EQ(PMath::GetCenteredPosition(model, {1, 1, 1}), Vec3(6, 1, 1));
    EXPECT_EQ(PMath::GetFitScaleMultiplier({}, {Vec3(0), Vec3(3)}), 3);
}

TEST_F(UtilsTest, ACopyMakesItsFoldersAndStaysInsideThem) {
    PFile::CopyFromStreamingToPersistent("missing", "a/b/copy");
    EXPECT_FALSE(PFile::PersistentDataExists("a/b/copy"));
    PFile::CopyFromStreamingToPersistent("config/app.json", "a/b/copy");
    EXPECT_TRUE(PFile::PersistentDataExists("a/b/copy"));
    PFile::DeletePersistentData("a/b/copy");
    EXPECT_FALSE(PFile::PersistentDataExists("a/b/copy"));
    // The first ".." cancels "a", the second would leave the folder.
    EXPECT_THROW(PFile::WritePersistentData("a/../../out", Bytes{1}), std::invalid_argument);
}

}  // namespace

}  // namespace Daub
