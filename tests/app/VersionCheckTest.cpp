/*
 * Writes small input files, runs CheckVersioninFile on them and checks both the verdict and the
 * message. The result depends on the second line of the file and on the file's extension, so the
 * cases vary both. The message is part of the contract: empty on success, and naming the tag, the
 * path or the file on refusal. The digit test IsInteger is checked on its own at the end.
 */
#include "app/VersionCheck.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Neighbouring rows mark the limits: TORVI2016.10.13 passes in a .tv10d file and 10.14 does not,
// while the same 10.14 passes in a .tvd file. A trailing space or lower case is enough to refuse a
// tag, and a lone CR ends a line as CR LF does.
TEST(VersionCheck, TheTagLineChoosesAndPassesTheCheck) {
    const struct {
        const char* FileName;
        const char* Bytes;
        bool Accepted;
    } cases[] = {
        {"a.tv12d", "Title\r\nTORVI2022.12.6\r\n* Analysis", true},
        {"a.tv12d", "Title\r\nTORVI2022.12.99\r\n", true},
        {"a.tv12d", "Title\r\nTORVI2020.12.3\r\n", true},
        {"a.tv11d", "Title\r\nTORVI2019.11.7\r\n", true},
        {"a.tv10d", "Title\r\nTORVI2016.10.13\r\n", true},
        {"a.tv10d", "Title\r\nTORVI2016.10.14\r\n", false},
        {"a.tv9d", "Title\r\nTORVI2014.9.4\r\n", true},
        {"a.tv8d", "Title\r\nTORVI2012.8.15\r\n", true},
        {"a.tv8d", "Title\r\nTORVI2013.8.21\r\n", true},
        {"a.tv8d", "Title\r\nTORVI8.0.15\r\n", true},
        {"a.tv8d", "Title\r\nTORVI7.0.1\r\n", true},
        {"a.tv8d", "Title\r\nTORVI7.0.1 \r\n", false},
        {"a.tv8d", "Title\r\ntorvi7.0.1\r\n", false},
        {"a.tv8d", "Title\r\nTORVI6.03\r\n", true},
        {"a.tv8d", "Title\r\nTORVI5_FC\r\n", true},
        {"a.tv8d", "Title\r\nTORVI5\r\n", false},
        // The oldest format carries a units code.
        {"a.tv8d", "Title\r\n2\r\n", true},
        {"a.tv8d", "Title\r\n2 a\r\n", false},
        {"a.tv8d", "Title\r\n\r\n", true},
        // Too short for any format: no model to open in place of the one held.
        {"a.tv8d", "Only a title", false},
        {"a.tv8d", "", false},
        {"a.tvd", "", false},
        {"a.tv8d", "Title\rTORVI2022.12.6\r", true},
        {"a.tv8d", "Title\nunknown\n", false},
        // Files of releases 4 to 7 pass whatever line 2 holds.
        {"a.TVD", "Title\r\nunknown\r\n", true},
        {"a.tvd", "Title\r\nTORVI2016.10.14\r\n", true},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.FileName) + ": " + c.Bytes);
        const std::string path = dir.File(c.FileName);
        // Rows that share a file name overwrite the same file, so each check sees the bytes of its
        // own row alone.
        WriteFileBytesAtomically(path, c.Bytes);
        // Starts non-empty so that an accepted file has to clear the message, not just leave it
        // alone.
        std::string msg = "left over";
        EXPECT_EQ(CheckVersioninFile(path, msg), c.Accepted);
        if (c.Accepted) {
            EXPECT_EQ(msg, "");
        }
    }
}

TEST(VersionCheck, ARefusedTagIsNamedInTheMessage) {
    TTempDir dir;
    const std::string path = dir.File("pier.tv12d");
    WriteFileBytesAtomically(path, "Title\r\nTORVI7.0.1 \r\n");
    std::string msg;
    EXPECT_FALSE(CheckVersioninFile(path, msg));
    // The brackets show the trailing space that caused the refusal.
    EXPECT_EQ(msg, "Version (TORVI7.0.1 ) in input file is not recognized");

    // A binary file: its bytes are not put into the message as they stand.
    WriteFileBytesAtomically(path, std::string("\x7f"
                                               "ELF\x02\x01\r\n\x00\x81"
                                               "BIN\x1b\r\n",
                                               14));
    EXPECT_FALSE(CheckVersioninFile(path, msg));
    EXPECT_EQ(msg, "Version (??BIN?) in input file is not recognized");
}

TEST(VersionCheck, AFileWithoutAVersionLineIsNamedAsHoldingNoModel) {
    TTempDir dir;
    const std::string path = dir.File("pier.tv12d");
    WriteFileBytesAtomically(path, "Title only\r\n");
    std::string msg;
    EXPECT_FALSE(CheckVersioninFile(path, msg));
    EXPECT_EQ(msg, "Input file :" + path + " holds no model. Please check");
}

TEST(VersionCheck, AFileThatCannotBeReadGivesTheErrorsText) {
    TTempDir dir;
    for (const char* name : {"missing.tvd", "missing.tv12d"}) {
        std::string msg;
        EXPECT_FALSE(CheckVersioninFile(dir.File(name), msg)) << name;
        // Looks just for the file name, as the rest of the text comes from the read error.
        EXPECT_NE(msg.find(name), std::string::npos) << msg;
    }
}

TEST(VersionCheck, IsIntegerAcceptsOnlyDigits) {
    // An empty string holds no character that is not a digit, so it passes; callers that need a
    // number must check for it.
    EXPECT_TRUE(IsInteger(""));
    EXPECT_TRUE(IsInteger("0123"));
    EXPECT_FALSE(IsInteger("12a"));
    EXPECT_FALSE(IsInteger(" 1"));
    EXPECT_FALSE(IsInteger("-1"));
}

} // namespace
