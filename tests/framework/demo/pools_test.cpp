/*
 * Checks the pools scene in simulated time: which lines its timers log, that the number of objects
 * stops growing, and how delayed and immediate releases of one item affect each other.
 */
#include <gmock/gmock.h>

#include "framework/demo/pools/example_pools_manager.h"
#include "tests/framework/demo/demo_test.h"

namespace {

using namespace Zentha::Demo;
using DemoPools = DemoTest;

TEST_F(DemoPools, TheTimersLogInTheirOrderAndOnlyForTheSceneThatIsLoaded) {
    Tap("Pools");
    // Loads the scene a second time without waiting, so the 15.5 seconds count from this load. The
    // 3-second loop then ends 5 times; timers surviving from the first load would add lines.
    finger->Tap("Pools");
    log.Clear();
    finger->Wait(15.5);

    std::vector<std::string> lines = log.Texts(LogLevel::Info);
    EXPECT_EQ(std::erase(lines, "Time counter finished id:1, time:3, loop:True"), 5);
    EXPECT_EQ(std::erase(lines, "FPS: 60"), 15);
    EXPECT_THAT(lines,
                testing::ElementsAre("Wait 3s", "Wait 5f", "Wait 7f", "Wait 9f", "Wait till a = 9",
                                     "Benmark Finished: FPS:60 MinFPS:60 MaxFPS:60"));
    EXPECT_TRUE(Playtest::ShowsText("Benmark Finished"));
}

TEST_F(DemoPools, TenOfEachShapeStayInUseAndNoMoreAreMade) {
    Tap("Pools");
    finger->Wait(15);
    const int objects = SceneObject::LiveCount();
    finger->Wait(30);
    EXPECT_EQ(SceneObject::LiveCount(), objects);
    EXPECT_EQ(The<ExamplePoolsManager>().ActiveItems().size(), 40);

    Tap("Pause or resume");
    Tap("Release one by one");
    finger->Wait(1);
    EXPECT_TRUE(The<ExamplePoolsManager>().ActiveItems().empty());
}

TEST_F(DemoPools, ADelayedReleaseIsReplacedByTheNextAndCancelledByAnImmediateOne) {
    Tap("Pools");
    Tap("Pause or resume");
    auto& pools = The<ExamplePoolsManager>();
    Component& item = pools.Spawn(pools.redCubeTemplate, Vec3(0));
    pools.Release(item, 1);
    pools.Release(item, 3);
    // At 2 seconds the release after 1 would have happened, so a running item shows that the one
    // after 3 took its place.
    finger->Wait(2);
    EXPECT_TRUE(item.IsRunning());

    pools.Release(item, 0);
    // The immediate release must hand back the same object, or the next check proves nothing. Two
    // seconds later the old 3-second release would have struck the item in its new use.
    ASSERT_EQ(&pools.Spawn(pools.redCubeTemplate, Vec3(0)), &item);
    finger->Wait(2);
    EXPECT_TRUE(item.IsRunning());
}

}  // namespace
