#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text inside the program is UTF-8; the program's files are 8-bit text in the
// Windows-1252 code page with CR LF line ends. The conversion is lossless for
// every byte: the five bytes the code page leaves undefined map to the control
// characters of the same number, as Windows does.

std::string Cp1252ToUtf8(std::string_view bytes);
// The same in place: text of plain ASCII, nearly every file, is left as it is.
void Cp1252ToUtf8InPlace(std::string& bytes);
// Characters the code page cannot hold become "?".
std::string Utf8ToCp1252(std::string_view text);
// The same appended to out.
void AppendUtf8AsCp1252(std::string& out, std::string_view text);
// Appends the UTF-8 form of the code point cp (at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

// The file's bytes as they stand; raises EFileError when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// A Windows-1252 file as UTF-8 text.
std::string ReadTextFile(const std::string& path);

// Splits text into lines at CR LF, LF or a lone CR; a last line without a line
// break is kept, a break at the very end makes no empty last line.
std::vector<std::string> SplitLines(std::string_view text);
// The blank- or tab-separated words of a line.
std::vector<std::string> SplitWords(const std::string& line);

// The text without its last `count` characters (all of it when shorter).
// Characters, not bytes: a multi-byte UTF-8 character is never split.
std::string_view DropLastCharacters(std::string_view text, int count);

// Writes a Windows-1252 text file with CR LF after every line. The lines are
// gathered and go to a temporary file next to the target, which replaces the
// target only when the whole file has been written (Commit), so a failed save
// never destroys the previous file. A writer that appends writes the target's
// bytes as they stand at Commit, then its own lines (a missing target counts
// as empty).
class TTextFileWriter {
public:
    enum class TMode { Replace, Append };
    explicit TTextFileWriter(std::string path, TMode mode = TMode::Replace);
    TTextFileWriter(const TTextFileWriter&) = delete;
    TTextFileWriter& operator=(const TTextFileWriter&) = delete;

    void WriteLine(std::string_view line);
    // Text without a line break after it.
    void Write(std::string_view text);
    // Raises EFileError when the file cannot be written; the target is then untouched.
    void Commit();

    const std::string& Path() const { return fPath; }
    // The file's bytes as made so far.
    const std::string& Bytes() const { return fBytes; }

private:
    std::string fPath;
    TMode fMode;
    std::string fBytes;
};

// Writes bytes to a file in the same safe way as TTextFileWriter::Commit.
void WriteFileBytesAtomically(const std::string& path, std::string_view bytes);

// A file written in parts that replaces its target only when it is whole,
// as WriteFileBytesAtomically does: the parts go as they come to a temporary
// file beside the target (made by the constructor), and Commit brings it to
// the disk with one flush and puts it in the target's place. A writer that
// is not committed leaves the target as it was and removes its temporary
// file. Every operation raises EFileError when the file cannot be written.
class TAtomicFileWriter {
public:
    explicit TAtomicFileWriter(std::string path);
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail();

    std::string fPath, fTarget, fFolder, fTemporary;
    int fFd = -1;
    long long fWritten = 0; // bytes
};
