/*
 * Checks the text that the debug helpers write to the log and the files they leave in the dump
 * folder. Log output depends on a setting that is off at first, so the order of switching and
 * writing matters.
 */
#include "framework/core/diagnostics/debug.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "engine/base/error.h"
#include "engine/storage/data_files.h"
#include "framework/core/diagnostics/dev_setting.h"
#include "tests/support/engine_test.h"

using namespace Zentha::Common;

using FrameworkLog = EngineTest;

TEST_F(FrameworkLog, WritesOnlyWhenEnabledAndNeverAnError) {
    Debug::Log("hidden");
    DevSetting::Instance().SetEnableLog(true);
    // Writes nothing even though logging is on.
    Debug::LogError("silent");
    // The clear colour is not used; the title gets a visible one instead.
    Debug::Log("title", "text", Colors::Clear);
    Debug::LogArray(std::vector<std::optional<int>>{1, {}, 3}, "a");
    Debug::LogList(std::vector{1, 2}, "m");
    // A list without a title is left out, so six more calls after the error give five lines.
    Debug::LogList(std::vector{1, 2}, "");
    Debug::LogDictionary(std::map<int, bool>{{1, true}}, "d");
    Debug::LogNull({this, nullptr});

    EXPECT_THAT(
        log.Texts(LogLevel::Info),
        testing::ElementsAre("<b><color=\"#FFEB04FF\">title</color></b> text", "a[1, null, 3]",
                             "m{1| 2| }", "d[1: True]", "0 is NOT NULL, 1 is NULL"));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(FrameworkLog, DumpsStayInTheirFolderAndCreateTheirFiles) {
    // Works with logging still off, and adds the ending to the name.
    Debug::WriteFile("content", "state");
    EXPECT_EQ(DataFiles::Read("dumps/state.txt"), "content");

    DevSetting::Instance().SetEnableLog(true);
    Debug::LogToFile("one", "trace.log");
    // A second write to the same name is added at the end and does not replace the first.
    Debug::LogToFile("two", "trace.log");
    EXPECT_EQ(DataFiles::Read("dumps/trace.log"), "0.00 \t 0 \t one\n0.00 \t 0 \t two\n");

    // Each of these could lead out of the folder or names no file, and must be refused before
    // anything is written.
    for (const char* name : {"../save", "/tmp/x", "a\\b", "D:x", "..", ""}) {
        EXPECT_THROW(Debug::WriteFile("content", name), Error) << name;
    }
}
