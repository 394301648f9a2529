/*
 * Quits the engine before counting its failures, so that those of the shutdown count too.
 */
#include "tests/support/engine_test.h"

EngineTest::~EngineTest() {
    host.reset();
    EXPECT_EQ(Log::FailureCount() - failuresBefore, expectedFailures)
        << testing::PrintToString(log.Texts(LogLevel::Failure));
}

void EngineTest::Restart() {
    host.reset();
    host.emplace(settings);
}
