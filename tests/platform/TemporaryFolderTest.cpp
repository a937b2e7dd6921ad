#include "platform/TemporaryFolder.h"

#include "platform/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(ProgramTemporaryFolder, IsOneFolderOfTheUserAlone) {
    const std::string folder = ProgramTemporaryFolder();
    EXPECT_EQ(ProgramTemporaryFolder(), folder);
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// A program of its own makes the folder in $TMPDIR, writes into it and ends:
// no folder of the program is left. (The program of its own runs this test
// again up to the exit, its own base folder inside this one.)
TEST(ProgramTemporaryFolder, IsGoneWhenTheProgramEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TTempDir base;
    const char* previous = std::getenv("TMPDIR");
    const std::string kept = previous ? previous : "";
    ::setenv("TMPDIR", base.Path().c_str(), 1);
    EXPECT_EXIT(
        {
            const std::string folder = ProgramTemporaryFolder();
            WriteFileBytesAtomically(folder + "/Section1.sczp", "report");
            std::exit(std::filesystem::path(folder).parent_path() == base.Path() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    if (previous)
        ::setenv("TMPDIR", kept.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    const std::string prefix = "torvi-" + std::to_string(::getuid()) + "-";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base.Path()))
        EXPECT_NE(entry.path().filename().string().rfind(prefix, 0), 0u) << entry.path();
}

} // namespace
