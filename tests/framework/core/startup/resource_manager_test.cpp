/*
 * Runs named steps through the loading queue and unnamed ones through the runtime queue, noting
 * the order in which they ran as letters in one string.
 */
#include "framework/core/startup/resource_manager.h"

#include "tests/support/framework_test.h"

namespace Daub {
namespace {

class LoadingQueueTest : public FrameworkTest {
protected:
    void Queue(const std::string& name, ResourceManager::Dependencies dependencies = {}, bool first = false) {
        ResourceManager::AddToLoadingQueue([this, name] { ran += name; }, name, std::move(dependencies), first);
    }

    std::string ran;
};

TEST_F(LoadingQueueTest, RunsOneReadyStepEveryTwoFrames) {
    // A dependency that was never queued does not hold "a" back, but "c" does, so "b" overtakes
    // it.
    Queue("a", {"c", "never queued"});
    Queue("b");
    ResourceManager::AddToLoadingQueue(
        [this] {
            // Queued from inside a running step, and at the front, so it runs before "a". The
            // throw that follows still counts "c" as done.
            Queue("!", {}, true);
            throw std::runtime_error("broken");
        },
        "c");
    Queue("d", {}, true);

    ResourceManager::ProcessLoadingQueue();
    Step();
    EXPECT_EQ(ran, "d");
    Step();
    EXPECT_EQ(ran, "db");
    // Two of four steps are done, as "!" is not queued yet.
    EXPECT_EQ(ResourceManager::GetLoadingProgress(), 0.5F);
    Step(8);
    EXPECT_EQ(ran, "db!a");
    EXPECT_TRUE(ResourceManager::IsLoadingDone());
    EXPECT_EQ(log.errors.size(), 1);
}

TEST_F(LoadingQueueTest, ACycleIsReportedAndNeverEnds) {
    Queue("a", {"a"});
    ResourceManager::ProcessLoadingQueue();
    Step(5);
    EXPECT_FALSE(ResourceManager::IsLoadingDone());
    // One attempt every two frames gives three in five frames.
    EXPECT_EQ(log.errors, std::vector<std::string>(3, "Loop dependecies detected!"));
}

TEST_F(LoadingQueueTest, RuntimeWorkEndsWithItsLevel) {
    ResourceManager::AddToRuntimeQueue([] { throw std::runtime_error("unheard"); });
    ResourceManager::AddToRuntimeQueue([this] { ran += "a"; });
    Step(6);
    ResourceManager::AddToRuntimeQueue([this] { ran += "b"; });
    RestartLevel();
    Step(6);
    EXPECT_EQ(ran, "a");
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace

}  // namespace Daub
