/*
 * Checks the life of scene objects: the order of their callbacks, deferred destruction, scene
 * loading, templates, and the arithmetic of transforms and rectangles. Probes on the objects write
 * their callbacks into a shared trace, which a test compares with the expected order after
 * stepping the engine. Errors thrown by components are looked up in the fixture's log.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/engine_test.h"

namespace Daub {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    // Copies made by Instantiate keep this pointer, so they write into the same trace.
    explicit Probe(Trace* into) : trace(into) {}

private:
    void Note(const std::string& what) const { trace->push_back(what + " " + Object().Name()); }
    void Awake() override { Note("wake"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace* trace;
};

struct TraceHolder {
    Trace trace;
};

// The trace comes first so that it outlives the engine's last callbacks.
class SceneTest : protected TraceHolder, public EngineTest {
protected:
    Node Probed(const std::string& name, std::vector<Node> children = {}) {
        return Node(name, std::move(children)).With<Probe>(&trace);
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3F);
}

TEST_F(SceneTest, EverythingWakesBeforeAnythingStartsInTreeOrder) {
    SceneLoader::Current().Register("S", [this] {
        return std::vector<Node>{Probed("a", {Probed("b"), Probed("off").Inactive()}), Probed("c")};
    });
    SceneLoader::Current().LoadNow("S");
    Step();
    // The inactive object leaves no note at all.
    EXPECT_THAT(trace, ElementsAre("wake a", "wake b", "wake c", "start a", "start b", "start c"));
}

TEST_F(SceneTest, DestructionIsDeferredAndEmptiesHandles) {
    const Ref<SceneObject> parent = Probed("a", {Probed("b")}).Spawn();
    const Ref<Probe> probe = parent->Child<Probe>("b");
    Step();
    trace.clear();
    parent->Destroy();
    // Destroy takes effect in the next Step, so the handle still holds here. Then every disable
    // comes before the first destroy, parents ahead of their children.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(trace, ElementsAre("disable a", "disable b", "destroy a", "destroy b"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(parent->Name(), std::runtime_error);
}

// A scene that lacks an object that the code looks for costs that step, not the game.
TEST_F(SceneTest, AMissingChildIsLoggedAndEverythingElseGoesOn) {
    struct Seeker final : Component {
        void Start() override {
            // The component is passed as an argument because a coroutine copies its parameters
            // into its frame, while captures would die with the lambda at the end of this
            // statement.
            StartRoutine([](Seeker& self) -> Routine {
                co_await NextFrame();
                self.Object().Child("Gone");
            }(*this));
        }
        void Update() override {
            // Counting before the lookup throws shows that Update is called again after it has
            // failed.
            ++updates;
            Object().Child("Gone/Deeper");
        }
        int updates = 0;
    };
    struct Counter final : Component {
        void Update() override { ++updates; }
        int updates = 0;
    };
    const Ref<SceneObject> object = Node("Seeker").With<Seeker>().With<Counter>().Spawn();
    Step(3);
    EXPECT_EQ(object->Get<Seeker>().updates, 3);
    EXPECT_EQ(object->Get<Counter>().updates, 3);
    // Update fails once in each of 3 frames, and the routine once.
    EXPECT_EQ(log.errors.size(), 4);
    EXPECT_THAT(log.errors, testing::Contains(testing::EndsWith("has no child \"Gone/Deeper\"")).Times(3));
    // The closing quote keeps the longer path from matching.
    EXPECT_THAT(log.errors, testing::Contains(testing::EndsWith("has no child \"Gone\"")).Times(1));
}

TEST_F(SceneTest, HeldBackSceneReplacesAllButPersistentObjects) {
    const Ref<SceneObject> kept = Node("kept").Persistent().Spawn();
    const Ref<SceneObject> dropped = Node("dropped").Spawn();
    SceneLoader& loader = SceneLoader::Current();
    loader.Register("Next", [this] { return std::vector<Node>{Probed("new")}; });
    loader.BeginLoad("Next");
    Step(5);
    // The new scene is loaded but held back: the old one stays, and nothing new has woken.
    EXPECT_EQ(loader.Progress(), SceneLoader::READY_PROGRESS);
    EXPECT_TRUE(dropped && trace.empty());
    loader.AllowActivation();
    Step();
    EXPECT_TRUE(loader.IsDone() && kept && !dropped);
    EXPECT_THAT(trace, ElementsAre("wake new", "start new"));
}

TEST_F(SceneTest, TemplatesSleepAndTheirCopiesWake) {
    const SceneObject& original = Probed("a", {Probed("b").Position({1, 2, 3})}).MakeTemplate();
    Step();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(World::Current().FindActive("b"), nullptr);
    original.Instantiate();
    // The copies wake within Instantiate, without a Step.
    EXPECT_THAT(trace, ElementsAre("wake a", "wake b"));
    ExpectNear(World::Current().FindActive("b")->Position(), {1, 2, 3});
}

TEST_F(SceneTest, TransformsAreLeftHandedAndKeepTheirWorldPlacement) {
    SceneObject& parent = Node("p", {Node("c").Position({0, 0, 1})}).Rotation({0, 90, 0}).Scale(2).Spawn();
    SceneObject& child = parent.Child("c");
    // The child's (0, 0, 1) is scaled to (0, 0, 2) and then turned about y, which takes +z to +x.
    ExpectNear(child.Position(), {2, 0, 0});
    parent.SetLocalPosition({0, 5, 0});
    child.SetParent(nullptr, Keep::WORLD);
    ExpectNear(child.LocalPosition(), {2, 5, 0});
    ExpectNear(child.LocalScale(), Vec3(2));
    // The negative angle comes back as its positive equal, -30 as 330.
    ExpectNear(ToEuler(FromEuler({20, -30, 40})), {20, 330, 40});
    // The turn about x comes before the one about y: up goes to (0, 0, 1) and from there to (1, 0,
    // 0). The other way round it would stop at (0, 0, 1).
    ExpectNear(FromEuler({90, 90, 0}) * Vec3(0, 1, 0), {1, 0, 0});
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndTheirOwnMoves) {
    SceneObject& panel = Node("p", {Node("fill").Fill({10, 20, 30, 40}), Node("ok").Size({100, 40}).AtBottom(8)})
                             .Size({400, 200})
                             .Spawn();
    SceneObject& ok = panel.Child("ok");
    // Bottom edge -100, margin 8 and half the height, 20, make -72.
    ExpectNear(ok.LocalPosition(), {0, -72, 0});
    // This is 30 above the bottom edge, a distance that is kept when the panel grows to 300: -150
    // + 30 = -120.
    ok.SetLocalPosition({5, -70, 0});
    panel.GetRect().SetSizeDelta({400, 300});
    // The insets take 10 + 30 off the width and 20 + 40 off the height.
    EXPECT_EQ(panel.Child("fill").GetRect().Size(), Vec2(360, 240));
    EXPECT_EQ(ok.GetRect().AnchoredPosition(), Vec2(5, 30));
    ExpectNear(panel.Instantiate().Child("ok").LocalPosition(), {5, -120, 0});
}

}  // namespace
}  // namespace Daub
