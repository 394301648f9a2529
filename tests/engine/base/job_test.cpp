/*
 * Checks that background jobs do all their work, and that their failures reach the owner.
 */
#include "engine/base/job.h"

#include <latch>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace {

TEST(Job, VisitsEveryIndexOnceEachTimeItIsStarted) {
    for (const std::size_t count : {0, 1, 100, 1001}) {
        std::vector<int> visits(count);
        {
            // The inner scope ends the job before visits is read. The counters are plain ints, so
            // rounds must not overlap either.
            Job job;
            for (int round = 0; round < 3; ++round) {
                job.StartBatches(count, 100, [&visits](std::size_t index) { ++visits.at(index); });
            }
        }
        EXPECT_EQ(visits, std::vector<int>(count, 3));
    }
}

TEST(Job, RunsBesideItsOwnerAndHandsItsFailureToWait) {
    std::latch go(1);
    Job job;
    job.Start([&go] {
        // Holds the job back, so that IsDone is certain to be false below.
        go.wait();
        throw Error("broken");
    });
    EXPECT_FALSE(job.IsDone());
    go.count_down();
    EXPECT_THROW(job.Wait(), Error);
    EXPECT_TRUE(job.IsDone());
    // A failure is handed over once.
    EXPECT_NO_THROW(job.Wait());
}

}  // namespace
