#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/host/headless_host.h"

/// A headless engine on a data folder of its own. The test fails if the frame loop caught a failure
/// that the test did not announce.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }
    ~EngineTest() override;

    /// Quits the engine and starts another on the same data folder, with `settings`.
    void Restart();

    void ExpectFailures(int count) { expectedFailures = count; }

    LogCapture log;
    TemporaryFolder dataFolder;
    HeadlessSettings settings{.dataFolder = dataFolder.Path()};
    std::optional<HeadlessHost> host;

private:
    int failuresBefore = Log::FailureCount();
    int expectedFailures = 0;
};
