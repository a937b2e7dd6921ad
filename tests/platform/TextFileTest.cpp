#include "platform/TextFile.h"
#include "platform/Exception.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(TextFile, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(TextFile, KnownCharacters) {
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
    EXPECT_EQ(Cp1252ToUtf8("\xB0"), "\u00B0");
    EXPECT_EQ(Cp1252ToUtf8("\x96"), "\u2013");
    EXPECT_EQ(Utf8ToCp1252("\u00B0C"), "\xB0"
                                       "C");
    EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?");
    // A malformed sequence is taken byte by byte, never refused.
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a\xC3");
}

TEST(TextFile, SplitLinesAcceptsEveryLineEnd) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitLines("a\rb\r"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines(""), Lines{});
}

TEST(TextFile, WriterWritesCp1252WithCrLf) {
    TTempDir dir;
    const std::string path = dir.File("out.txt");
    TTextFileWriter writer(path);
    writer.WriteLine("Pier 3 \u00B0");
    writer.WriteLine("");
    writer.Write("end");
    writer.Commit();
    EXPECT_EQ(ReadFileBytes(path), "Pier 3 \xB0\r\n\r\nend");
    EXPECT_EQ(ReadTextFile(path), "Pier 3 \u00B0\r\n\r\nend");
}

TEST(TextFile, AppendingWriterKeepsTheBytesBeforeIt) {
    TTempDir dir;
    const std::string path = dir.File("report.txt");
    TTextFileWriter first(path, TTextFileWriter::TMode::Append);
    first.WriteLine("head \u00B0");
    first.Commit(); // a missing file counts as empty
    WriteFileBytesAtomically(path, ReadFileBytes(path) + "\xE9\n");
    TTextFileWriter second(path, TTextFileWriter::TMode::Append);
    second.WriteLine("block");
    second.Commit();
    EXPECT_EQ(ReadFileBytes(path), "head \xB0\r\n\xE9\nblock\r\n");
}

TEST(TextFile, FailedWriteKeepsThePreviousFile) {
    TTempDir dir;
    const std::string path = dir.File("model.tv12d");
    WriteFileBytesAtomically(path, "old");
    // A folder in the way of the temporary file's rename makes the commit fail.
    const std::string blocked = dir.File("sub");
    std::filesystem::create_directories(blocked + "/inside");
    EXPECT_THROW(WriteFileBytesAtomically(blocked, "new"), EFileError);
    EXPECT_EQ(ReadFileBytes(path), "old");
    // No temporary file is left behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST(TextFile, MissingFileRaisesFileError) {
    TTempDir dir;
    EXPECT_THROW(ReadFileBytes(dir.File("none.txt")), EFileError);
    EXPECT_THROW(WriteFileBytesAtomically(dir.File("no/such/folder.txt"), "x"), EFileError);
}

} // namespace
