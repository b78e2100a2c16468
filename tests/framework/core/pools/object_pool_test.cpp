/*
 * Checks a pool that makes copies of a template ahead of time, hands them out and takes them back.
 * Each copy writes down its starts and recyclings, which tells a reused copy from a new one.
 */
#include "framework/core/pools/object_pool.h"

#include "framework/core/pools/p_scene_object.h"
#include "tests/support/framework_test.h"

namespace Daub {
namespace {

struct Piece final : ReusableObject {
    Piece() : ReusableObject("piece") {}
    void OnStart() override { history += "s"; }
    void OnRecycle() override { history += "r"; }

    std::string history;
};

struct PiecePool final : ObjectPool {
    explicit PiecePool(SceneObject& original) { pooledTemplates = {{original, 2}}; }
    void Init() override {}
};

class ObjectPoolTest : public FrameworkTest {
protected:
    SceneObject& original = Node("Piece").With<Piece>().MakeTemplate();
    PiecePool& pool = Load<PiecePool>(original);
    SceneObject& parent = SceneObject::Create("Parent");
};

TEST_F(ObjectPoolTest, CopiesComeBackInTheOrderInWhichTheyLeft) {
    EXPECT_EQ(pool.Object().ChildCount(), 2);
    SceneObject& a = pool.GetObject(original, &parent);
    const Ref<SceneObject> plain = SceneObject::Create("Plain", &parent);
    SceneObject& b = pool.GetObject("piece", &parent);
    SceneObject& grown = pool.GetObject(original, &parent);
    // A copy made ahead was started, recycled into the pool and started again. The third request
    // found the pool of two empty, so its copy has started only once.
    EXPECT_EQ(a.Get<Piece>().history, "srs");
    EXPECT_EQ(grown.Get<Piece>().history, "s");

    PSceneObject::RecycleAllChildren(parent, pool);
    Step();
    EXPECT_FALSE(plain);
    EXPECT_FALSE(a.IsActive());
    // Children go back from last to first, and the copy that has waited longest leaves first. The
    // plain child has been destroyed.
    for (SceneObject* expected : {&grown, &b, &a}) EXPECT_EQ(&pool.GetObject(original), expected);
    EXPECT_TRUE(a.IsActiveInHierarchy());
}

TEST_F(ObjectPoolTest, MisuseNeverHandsOutACopyTwiceOrADeadOne) {
    pool.Object().ChildAt(0).DestroyNow();
    SceneObject& fresh = pool.GetObject(original);
    // The dead copy is passed over for a new one, although a second live copy still waits.
    EXPECT_EQ(fresh.Get<Piece>().history, "s");

    pool.Recycle(fresh);
    pool.Recycle(fresh);
    pool.Recycle(parent);
    // The first return is valid; the repeated one and the foreign object are each refused with an
    // error.
    EXPECT_EQ(log.errors.size(), 2);
    // This takes the copy that waited before fresh. Had fresh been stored twice, the last request
    // below would get it again.
    pool.GetObject(original);
    EXPECT_EQ(&pool.GetObject(original), &fresh);
    EXPECT_NE(&pool.GetObject(original), &fresh);
    EXPECT_THROW(pool.GetObject("unknown"), std::runtime_error);
    EXPECT_THROW(pool.GetObject(parent), std::runtime_error);
}

TEST_F(ObjectPoolTest, ADelayedReturnCountsCappedFrames) {
    SceneObject& copy = pool.GetObject(original);
    pool.Recycle(copy, 0.99F);
    // At full length four frames would cover 0.99 seconds. Needing fifteen means that a frame
    // counts for about 0.07 at most.
    Step(14, 0.25);
    EXPECT_TRUE(copy.IsActive());
    Step(1, 0.25);
    EXPECT_FALSE(copy.IsActive());
}

}  // namespace

}  // namespace Daub
