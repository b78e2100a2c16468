// Every maze, in every shape of picture that the window keeps, with and without a notch and ads: nothing that the
// screens around a level show lies over its floor, its ball or its pickups, while it waits and while it is played.
#include <ostream>
#include <utility>

#include "engine/core/display.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_mapping.h"
#include "engine/ui/text.h"
#include "tests/support/maze_test.h"
#include "tools/driver/maze_solver.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

constexpr int COMMON_LEVELS = 60;
constexpr int BONUS_LEVELS = 10;
constexpr int CHALLENGES = 15;
// Long enough for the bar to slide in, the ribbons to pop in and the buttons of play to fade in.
constexpr float SETTLE_SECONDS = 0.8F;

struct Format {
    std::string name;
    Vec2i size;
    Margin insets;
    bool ads;
};

void PrintTo(const Format& format, std::ostream* out) {
    *out << format.name;
}

// What a player sees of the UI: a flat thing that is drawn.
bool IsDrawn(const SceneObject& object, const Graphic& graphic) {
    if (!graphic.IsEnabled() || graphic.color.a <= 0) return false;
    if (const auto* label = object.TryGet<Text>(); label && label->text.empty()) return false;
    return !ObjectView::IsHidden(object);
}

// Meant to lie over the maze: the hand that shows the first levels how to swipe.
bool BelongsOverTheMaze(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (each->Name() == "Gesture") return true;
    }
    return false;
}

struct Shown {
    std::string path;
    Rect rect;
};

std::vector<Shown> ShownUi() {
    std::vector<Shown> shown;
    const Rect screen{Vec2(0), Vec2(Display::Current().size)};
    for (const Graphic* graphic : World::Current().Root().FindAllInChildren<Graphic>()) {
        const SceneObject& object = graphic->Object();
        if (!object.TryGetRect() || !IsDrawn(object, *graphic) || BelongsOverTheMaze(object)) continue;
        const Rect rect = Intersection(ObjectView::ScreenRect(object), screen);
        if (rect.size.x > 0 && rect.size.y > 0) shown.push_back({object.Path(), rect});
    }
    return shown;
}

class MazeInViewTest : public MazeTest, public testing::WithParamInterface<Format> {
protected:
    MazeInViewTest() {
        const Format& format = GetParam();
        options.size = format.size;
        options.safeInsets = format.insets;
        options.settings = {fmt::format("app.ads={}", format.ads)};
    }

    // The parts of the maze that a player must see, each with its place on the screen.
    static std::vector<Shown> WhatMustBeSeen() {
        std::vector<Shown> parts;
        const Camera& camera = *Camera::Main();
        const MazeMap& map = Maze().GetMap();
        for (const Vec2i cell : FloorCells(map)) {
            const Vec3 centre = CellToWorld(map.Size(), cell, 0);
            const Bounds tile{centre - Vec3(0.5F, 0, 0.5F), centre + Vec3(0.5F, 0, 0.5F)};
            parts.push_back({fmt::format("floor ({}, {})", cell.x, cell.y), camera.ScreenRect(tile)});
        }
        const auto addRenderers = [&](const SceneObject& holder, std::string_view what) {
            for (const MeshRenderer* renderer : holder.FindAllInChildren<MeshRenderer>()) {
                if (renderer->IsEnabled() && renderer->Object().IsActiveInHierarchy()) {
                    parts.push_back({std::string(what), camera.ScreenRect(renderer->WorldBounds())});
                }
            }
        };
        addRenderers(Ball().Object(), "the ball");
        for (const char* pickups : {"Gems", "Key"}) {
            if (const SceneObject* holder = Part(pickups)) addRenderers(*holder, pickups);
        }
        return parts;
    }

    // Fails with the first thing that covers the maze, and the maze's number.
    void ExpectNothingCovers(std::string_view when) {
        const std::vector<Shown> ui = ShownUi();
        for (const Shown& part : WhatMustBeSeen()) {
            for (const Shown& element : ui) {
                if (!Overlap(part.rect, element.rect)) continue;
                ADD_FAILURE() << GetParam().name << ", " << State("kind") << " maze " << State("maze") << " " << when
                              << ": " << element.path << " lies over " << part.path;
                return;
            }
        }
    }

    void CheckMaze(std::string_view kind, int number) {
        Load(kind, number);
        Play(fmt::format("wait {}", SETTLE_SECONDS));
        ExpectNothingCovers("while it waits");
        const Vec3 framed = Camera::Main()->Object().Position();

        const std::optional<std::string> moves = SolveMaze(Ball().GetMap(), Ball().GetMapPosition());
        ASSERT_TRUE(moves && !moves->empty());
        Play(fmt::format("swipe {}\nwait {}", moves->front(), SETTLE_SECONDS));
        EXPECT_EQ(Camera::Main()->Object().Position(), framed) << "maze " << State("maze");
        if (State("phase") == "PLAYING") ExpectNothingCovers("in play");
    }
};

TEST_P(MazeInViewTest, NothingOnScreenLiesOverAnyMaze) {
    for (int level = 1; level <= COMMON_LEVELS; ++level) CheckMaze("level", level);
    for (int level = 1; level <= BONUS_LEVELS; ++level) CheckMaze("bonus", level);
    for (int level = 1; level <= CHALLENGES; ++level) CheckMaze("challenge", level);
}

// 9:16, 9:18 and 9:20: the shapes at either end of what the window keeps, and one between; each with and without a
// notch and a gesture bar, and with and without ads.
std::vector<Format> Formats() {
    std::vector<Format> formats;
    for (const auto& [shape, size] :
         {std::pair{"9x16", Vec2i(540, 960)}, {"9x18", {576, 1152}}, {"9x20", {576, 1280}}}) {
        for (const bool notched : {false, true}) {
            const float scale = static_cast<float>(size.y) / 1280;
            const Margin insets = notched ? Margin{.top = 90 * scale, .bottom = 30 * scale} : Margin{};
            for (const bool ads : {true, false}) {
                formats.push_back({fmt::format("{}{}{}", shape, notched ? "Notched" : "", ads ? "" : "WithoutAds"),
                                   size, insets, ads});
            }
        }
    }
    return formats;
}

INSTANTIATE_TEST_SUITE_P(Formats, MazeInViewTest, testing::ValuesIn(Formats()),
                         [](const testing::TestParamInfo<Format>& info) { return info.param.name; });

}  // namespace
}  // namespace Daub
