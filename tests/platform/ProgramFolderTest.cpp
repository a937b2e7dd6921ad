/*
 * Checks which folder ProgramFolder reports by default and after SetProgramFolder, and that
 * ProgramFile joins a file name to it.
 */
#include "platform/ProgramFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, IsTheExecutablesFolderUnlessSetElsewhere) {
    // Linux links this path to the running binary.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ProgramFolder(), executable.parent_path().string());
    SetProgramFolder("/opt/torvi");
    EXPECT_EQ(ProgramFolder(), "/opt/torvi");
    EXPECT_EQ(ProgramFile("AISC Shapes Database v14.1.csb"),
              "/opt/torvi/AISC Shapes Database v14.1.csb");
    SetProgramFolder("");
    EXPECT_EQ(ProgramFolder(), executable.parent_path().string());
}

} // namespace
