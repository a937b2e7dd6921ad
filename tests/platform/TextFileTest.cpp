#include "platform/TextFile.h"
#include "platform/Exception.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The messages name the file and give the system's reason.
TEST(TextFile, MissingFileRaisesFileError) {
    TTempDir dir;
    const auto message = [](const std::function<void()>& failing) {
        try {
            failing();
        } catch (const EFileError& error) {
            return error.Message();
        }
        return std::string("no error");
    };
    const std::string none = dir.File("none.txt");
    EXPECT_EQ(message([&] { ReadFileBytes(none); }),
              "Cannot open file \"" + none + "\": no such file or directory.");
    const std::string folder = dir.File("no/such/folder.txt");
    EXPECT_EQ(message([&] { WriteFileBytesAtomically(folder, "x"); }),
              "Cannot create file \"" + folder + "\": no such file or directory.");
    // The administrator writes into any folder.
    if (::geteuid() != 0) {
        std::filesystem::create_directories(dir.Path() / "locked");
        std::filesystem::permissions(dir.Path() / "locked", std::filesystem::perms::owner_read |
                                                                std::filesystem::perms::owner_exec);
        const std::string locked = dir.File("locked/model.tv12d");
        EXPECT_EQ(message([&] { WriteFileBytesAtomically(locked, "x"); }),
                  "Cannot create file \"" + locked + "\": permission denied.");
        std::filesystem::permissions(dir.Path() / "locked", std::filesystem::perms::owner_all);
    }
}

int Permissions(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return static_cast<int>(status.st_mode & 07777);
}

// A save through a link writes the file it names and keeps the link, also
// when the link is relative to its own folder or names a file not yet made.
TEST(SafeSave, ALinkIsFollowedAndKept) {
    TTempDir dir;
    std::filesystem::create_directories(dir.Path() / "data");
    const std::string target = dir.File("data/model.tv12d");
    WriteFileBytesAtomically(target, "old");
    const struct {
        const char* Link;
        const char* Names;
        std::string Written;
    } cases[] = {
        {"absolute.tv12d", nullptr, target},
        {"relative.tv12d", "data/model.tv12d", target},
        {"dangling.tv12d", "data/new.tv12d", dir.File("data/new.tv12d")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Link);
        const std::string link = dir.File(c.Link);
        std::filesystem::create_symlink(c.Names ? std::string(c.Names) : target, link);
        WriteFileBytesAtomically(link, c.Link);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(ReadFileBytes(c.Written), c.Link);
    }
}

TEST(SafeSave, PermissionsAreKeptAndAReadOnlyFileIsRefused) {
    TTempDir dir;
    const std::string path = dir.File("model.tv12d");
    for (int mode : {0600, 0640, 0664}) {
        SCOPED_TRACE(mode);
        WriteFileBytesAtomically(path, "old");
        std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode));
        WriteFileBytesAtomically(path, "new");
        EXPECT_EQ(Permissions(path), mode);
        EXPECT_EQ(ReadFileBytes(path), "new");
    }
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(0444));
    try {
        WriteFileBytesAtomically(path, "newer");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.Message(), "Cannot write file \"" + path + "\": it is read-only.");
    }
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(Permissions(path), 0444);
}

// What is not a regular file is refused with a message, for reading and
// writing alike, and a pipe never blocks the program.
TEST(SafeSave, WhatIsNotARegularFileIsRefused) {
    TTempDir dir;
    const std::string folder = dir.File("folder");
    std::filesystem::create_directories(folder);
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string device = dir.File("device.tv12d");
    std::filesystem::create_symlink("/dev/null", device);
    const struct {
        std::string Path;
        const char* Reason;
    } cases[] = {
        {folder, "it is a folder, not a file"},
        {pipe, "it is not a regular file"},
        {device, "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const auto expectRefused = [&](const auto& call, const char* verb) {
            try {
                call();
                ADD_FAILURE() << "not refused";
            } catch (const EFileError& error) {
                EXPECT_EQ(error.Message(), std::string("Cannot ") + verb + " \"" + c.Path + "\": " +
                                               c.Reason + ".");
            }
        };
        expectRefused([&] { ReadFileBytes(c.Path); }, "open");
        expectRefused([&] { WriteFileBytesAtomically(c.Path, "x"); }, "write");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(device));
}

// The temporary file's name is short: a target whose name is as long as a
// name may be still saves, and nothing is left beside it.
TEST(SafeSave, ANameAsLongAsAllowedSaves) {
    TTempDir dir;
    const std::string path = dir.File(std::string(249, 'n') + ".tv12d");
    WriteFileBytesAtomically(path, "old");
    WriteFileBytesAtomically(path, "new");
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

// A save killed after it began writing: its temporary stays beside the target.
void SaveKilledPartWay(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        TAtomicFileWriter file(path);
        file.Write("part of a save");
        ::_exit(0); // no destructor runs, as when the process is killed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
}

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The next save of a file removes what a killed save of it left; the
// temporaries of other files, a save of the same file still running and files
// of any other naming stay.
TEST(SafeSave, ASaveRemovesTheTemporariesAKilledSaveOfItsFileLeft) {
    TTempDir dir;
    const std::string path = dir.File("Group.tv12d");
    WriteFileBytesAtomically(path, "old");
    WriteFileBytesAtomically(dir.File("model.tmp"), "kept");
    WriteFileBytesAtomically(dir.File(".torvi-notes.tmp"), "kept");
    const std::set<std::string> others = FilesIn(dir.Path());
    SaveKilledPartWay(dir.File("Other.tv12d"));
    const std::set<std::string> withOther = FilesIn(dir.Path());
    ASSERT_EQ(withOther.size(), others.size() + 1);
    SaveKilledPartWay(path);
    ASSERT_EQ(FilesIn(dir.Path()).size(), withOther.size() + 1);
    // A save killed again removed what the first left before it was killed.
    SaveKilledPartWay(path);
    ASSERT_EQ(FilesIn(dir.Path()).size(), withOther.size() + 1);

    // A save that is still running keeps its temporary through the saves of
    // others, in this process and in another.
    TAtomicFileWriter running(path);
    ASSERT_EQ(FilesIn(dir.Path()).size(), withOther.size() + 1);
    SaveKilledPartWay(path);
    ASSERT_EQ(FilesIn(dir.Path()).size(), withOther.size() + 2);
    WriteFileBytesAtomically(path, "new");
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(FilesIn(dir.Path()).size(), withOther.size() + 1);
    for (const std::string& name : withOther)
        EXPECT_TRUE(FilesIn(dir.Path()).contains(name)) << name;
    running.Write("running");
    running.Commit();
    EXPECT_EQ(ReadFileBytes(path), "running");
    EXPECT_EQ(FilesIn(dir.Path()), withOther);
}

} // namespace
