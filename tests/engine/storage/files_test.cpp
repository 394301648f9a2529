/*
 * Checks the file helpers against a temporary data folder: names that are empty, absolute or lead
 * upwards are refused, a failed replacement keeps the previous content, and resources are listed
 * recursively, by suffix and in sorted order.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/storage/data_files.h"
#include "engine/storage/resources.h"
#include "tests/support/engine_test.h"

namespace {

using Files = EngineTest;

TEST_F(Files, NoNameLeadsOutOfItsFolder) {
    for (const char* name : {"", "../save", "a/../../save", "/etc/hostname"}) {
        EXPECT_THROW(DataFiles::Write(name, "x"), Error) << name;
        EXPECT_THROW(Resources::ReadText(name), Error) << name;
    }
}

TEST_F(Files, AFailedReplacementLeavesTheOldContent) {
    DataFiles::Write("dumps/a.txt", "a longer first text");
    DataFiles::Write("dumps/a.txt", "second");
    // A folder that holds the name of the part file makes the next write fail before a.txt is
    // touched, so the second text must still be there.
    std::filesystem::create_directory(DataFiles::PathOf("dumps/a.txt.part"));
    EXPECT_THROW(DataFiles::Write("dumps/a.txt", "third"), Error);
    EXPECT_EQ(DataFiles::Read("dumps/a.txt"), "second");
}

TEST_F(Files, ResourcesAreListedInOrderAndAMissingOneIsNamed) {
    const ScopedResourceRoot root(dataFolder.Path());
    for (const char* name : {"t/b.csv", "t/a.csv", "t/old/c.csv", "t/a.txt", "u/d.csv"}) {
        // The content begins with a byte order mark, which ReadText has to drop to give plain
        // "text" below.
        ReplaceFile(dataFolder.Path() / name, "\uFEFFtext");
    }
    EXPECT_THAT(Resources::List("t", ".csv"),
                testing::ElementsAre("t/a.csv", "t/b.csv", "t/old/c.csv"));
    EXPECT_THAT(Resources::List("nowhere"), testing::IsEmpty());
    EXPECT_EQ(Resources::ReadText("t/a.csv"), "text");
    EXPECT_THAT([] { Resources::ReadBytes("t/z.csv"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("t/z.csv")));
}

}  // namespace
