/*
 * Launches the playtest command line in this process, with streams in place of the console, and
 * checks its exit code, its error text and the pictures it writes. `Launch` supplies the program
 * name and the input; a script named "-" is read from that input.
 */
#include "tools/playtest/modes/command_line.h"

#include <sstream>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/temporary_folder.h"
#include "engine/render/bitmap.h"

namespace {

struct Outcome {
    int code;
    std::string errors;
};

Outcome Launch(std::vector<const char*> arguments, const std::string& input = {}) {
    arguments.insert(arguments.begin(), "playtest");
    std::istringstream in(input);
    std::ostringstream out, errors;
    const int count = static_cast<int>(arguments.size());
    // Braces evaluate from left to right, so the errors are read only after the command has run.
    return {Playtest::RunCommandLine(count, arguments.data(), in, out, errors), errors.str()};
}

TEST(PlaytestCommandLine, AScriptRunsTheGameAtTheSizeAskedFor) {
    const TemporaryFolder folder;
    const auto shot = folder.Path() / "shot.png";
    const Outcome outcome =
        Launch({"script", "--size", "90x210", "-", "--fps", "30"}, "wait 1\nshot " + shot.string());
    ASSERT_EQ(outcome.code, 0) << outcome.errors;
    EXPECT_EQ(Bitmap::ReadPng(shot).Height(), 210);
}

TEST(PlaytestCommandLine, ShotsKeepsATourSaveInTheDataFolderAndNeverWritesOverOne) {
    const TemporaryFolder folder;
    const std::string path = folder.Path().string();
    const std::vector arguments{"shots", "--tour",     "save_trouble", "--size",    "90x210",
                                "--out", path.c_str(), "--data-dir",   path.c_str()};
    ASSERT_EQ(Launch(arguments).errors, "");
    EXPECT_EQ(Bitmap::ReadPng(folder.Path() / "save_trouble_01_notice.png").Height(), 210);
    EXPECT_FALSE(std::filesystem::is_empty(folder.Path() / "save_trouble"));
    // The first launch left its save in the folder, so the same arguments are now refused.
    EXPECT_THAT(Launch(arguments).errors, testing::HasSubstr("there already"));
}

TEST(PlaytestCommandLine, AMistakeIsExplainedAndGivesAFailingCode) {
    for (const auto& [outcome, fragment] : {
             std::pair(Launch({}), "subcommand"),
             {Launch({"monkey"}), "--minutes"},
             {Launch({"script", "-", "--size", "540"}), "--size"},
             {Launch({"script", "-", "--fps", "0"}), "--fps"},
             {Launch({"script", "no/such/file"}), "no/such/file"},
             {Launch({"script", "-"}, "wait 0\ntap Nothing"), "line 2"},
         }) {
        EXPECT_NE(outcome.code, 0) << fragment;
        EXPECT_THAT(outcome.errors, testing::HasSubstr(fragment));
    }
}

}  // namespace
