/*
 * Checks the maze that is built in the scene: its floor tiles, wall faces, merged wall mesh,
 * materials, gems and key. The tests load levels through the fixture, play moves and then inspect
 * the named parts under the maze. Pieces and counters carry over from one level to the next, so
 * several tests load more than one level and compare against a reading taken before the move.
 */
#include "engine/render/merged_renderer.h"
#include "framework/skins/skins_manager.h"
#include "tests/support/maze_test.h"

namespace Daub {
namespace {

using MazeBuilder = MazeTest;

// The names come in child order, so the expected strings depend on the order of the faces under a
// wall.
std::string ShownFaces(const SceneObject& wall) {
    std::string names;
    for (const auto& face : wall.Children()) names += face->IsActive() ? face->Name() : "";
    return names;
}

TEST_F(MazeBuilder, BuildsASmallMazeCleanlyFromThePiecesOfALargeOneThatWaved) {
    Load("level", 10);
    // The wave of the large maze has to be started first, since its leftovers are what could
    // disturb the small one.
    Play("tap 0.5 0.5\nconsole win\nwait 4");
    Load("level", 1);
    Play("wait 0.2");

    // With the filling tile, and with the border.
    EXPECT_EQ(Part("Floors")->ChildCount(), 10 + 1);
    // Level 1 is 3x4 cells. The ring around it has 5 * 6 - 12 = 18 places, and the second block at
    // each of the four corners makes 22.
    EXPECT_EQ(Part("Walls")->ChildCount(), 2 + 22);
    // The two walls stand one behind the other, so each leaves out the face towards its neighbour.
    EXPECT_EQ(ShownFaces(Part("Walls")->ChildAt(0)), "LeftRightBack");
    EXPECT_EQ(ShownFaces(Part("Walls")->ChildAt(1)), "LeftRightFront");
    EXPECT_TRUE(Part("Walls")->ChildAt(0).Child("Back/Corner").IsActive());
    EXPECT_FALSE(Part("Walls")->ChildAt(0).Child("Left/Corner").IsActive());
    EXPECT_EQ(Maze().Object().Child("LevelUnderlay").LocalScale(), Vec3(4, 5, 1));
    // The cell under the ball counts as painted from the start.
    EXPECT_EQ(CellsShownPainted(), 1);

    std::vector<Vec3> positions;
    for (const auto& tile : Part("Floors")->Children()) positions.push_back(tile->Position());
    Play("wait 0.2");
    // A tile that still moved would be following the earlier maze's wave.
    for (const auto& tile : Part("Floors")->Children()) EXPECT_EQ(tile->Position(), positions[tile->SiblingIndex()]);
}

double Area(const Mesh& mesh) {
    double area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t which) { return mesh.vertices[mesh.indices[i + which]].position; };
        // The cross product of two sides is twice a triangle's area.
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(MazeBuilder, TheMergedWallsHaveTheSurfaceOfTheirBlocksInFarFewerTriangles) {
    Load("level", 10);
    double area = 0;
    size_t indices = 0;
    for (const MeshRenderer* face : Part("Walls")->FindAllInChildren<MeshRenderer>(Search::ACTIVE)) {
        // An active object can still have its renderer switched off, and such a face is not part
        // of the visible surface.
        if (!face->IsEnabled()) continue;
        area += Area(*face->mesh);
        indices += face->mesh->indices.size();
    }
    const auto& merged = Part("Walls")->Get<MergedRenderer>();
    // The border's four corners have two blocks each.
    EXPECT_NEAR(Area(*merged.mesh), area - 4, area * 0.005);
    EXPECT_LT(merged.mesh->indices.size(), indices / 2);
    EXPECT_EQ(merged.material, Maze().wallMaterial);
}

TEST_F(MazeBuilder, AfterAWinTheFloorWavesAndTheBallRidesIt) {
    Load("level", 1);
    const SceneObject& underlay = Maze().Object().Child("LevelUnderlay");
    EXPECT_FALSE(underlay.IsActive());
    const float restingHeight = Ball().Object().Position().y;
    // The four moves lead round the maze and back to the start cell (0, 3), where the ball then
    // stands.
    Play("swipe RULD\nwait 0.4");
    EXPECT_TRUE(underlay.IsActive());
    // At this moment the tile under the ball is raised by 0.5 while (2, 2) is level, so the tiles
    // move at different times. The ball must rise by the same 0.5.
    EXPECT_NEAR(Maze().GetMapPositionFloorY({0, 3}), 0.5, 0.02);
    EXPECT_EQ(Maze().GetMapPositionFloorY({2, 2}), 0);
    EXPECT_NEAR(Ball().Object().Position().y, restingHeight + 0.5, 0.05);
}

TEST_F(MazeBuilder, AGemPaysOnceThoughTheLevelIsSkippedWhileItsEffectPlays) {
    Load("bonus", 1);
    const int before = Number("gems");
    EXPECT_EQ(Part("Gems")->ChildCount(), 22);
    Play("swipe RL");
    // Gems are paid when touched, not at the win: these two moves bring 4.
    EXPECT_EQ(Number("gems"), before + 4);
    Play("console win");
    // Skipping pays the 18 gems left, and the 4 whose effect is still playing must not be paid
    // again.
    EXPECT_EQ(Number("gems"), before + 22);
    Play("wait 2.1");
    for (const auto& gem : Part("Gems")->Children()) EXPECT_FALSE(gem->IsActive());

    Load("bonus", 1);
    const int beforeReplay = Number("gems");
    Play("solve");
    // A new load puts all the gems back, so a replay pays the full 22.
    EXPECT_EQ(Number("gems"), beforeReplay + 22);
}

TEST_F(MazeBuilder, AKeyLiesAwayFromTheStartAndIsPickedUpOnce) {
    Load("level", 11);
    // A level may have no key, in which case Part gives null. The search plays on until one
    // appears, and the bound at 30 ends it if none does.
    for (int level = 12; !Part("Key"); ++level) {
        ASSERT_LT(level, 30);
        Play("solve");
        Load("level", level);
    }
    const Vec3 toKey = Part("Key")->Position() - Ball().Object().Position();
    // Cells are one unit wide, so a sum of at least 1 means a different cell. Height is left out.
    EXPECT_GE(std::abs(toKey.x) + std::abs(toKey.z), 1);
    EXPECT_EQ(Number("keys"), 0);
    Play("solve");
    EXPECT_FALSE(Part("Key")->IsActive());
    EXPECT_EQ(Number("keys"), 1);
}

TEST_F(MazeBuilder, EveryWallTakesItsPatternFromTheSkinAndItsColourFromTheWorld) {
    const auto expectWalls = [](const Texture* pattern, Color color) {
        // Hidden faces are checked too, since a later maze may show them.
        for (const MeshRenderer* renderer : Part("Walls")->FindAllInChildren<MeshRenderer>()) {
            ASSERT_EQ(renderer->material->texture.get(), pattern);
            ASSERT_EQ(renderer->material->color, color);
        }
    };
    Load("level", 11);
    const Color secondWorld = Maze().wallMaterial->color;
    Load("level", 10);
    const Color firstWorld = Maze().wallMaterial->color;
    // Without two different colours the checks below could not tell whether the world's colour was
    // applied.
    ASSERT_NE(firstWorld, secondWorld);

    const UnlockableSkin& skin = SkinsManager::instance->GetSkin("maze", 2);
    const Texture* pattern = skin.GetTemplate().Child<MeshRenderer>("Walls").material->texture.get();
    SkinsManager::instance->SetCurrentSkin("maze", skin.GetId());
    // The new pattern has to appear on the maze already standing, with its colour untouched; after
    // the next load the colour changes and the pattern stays.
    expectWalls(pattern, firstWorld);
    Load("level", 11);
    expectWalls(pattern, secondWorld);
}

}  // namespace
}  // namespace Daub
