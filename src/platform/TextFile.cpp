#include "platform/TextFile.h"

#include "platform/Exception.h"
#include "platform/SaveTemporaries.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F in Windows-1252; the
// undefined bytes keep their own number.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one UTF-8 sequence at text[i] and moves i past it; a malformed
// byte reads as itself (Latin-1), so that no input is ever refused.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra > text.size() - 1) {
        ++i;
        return lead;
    }
    char32_t cp = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += extra + 1;
    return cp;
}

char ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHighControls[k] == cp)
            return static_cast<char>(0x80 + k);
    return '?';
}

// A file descriptor closed when it goes out of scope.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fFd(fd) {}
    ~TDescriptor() {
        if (fFd >= 0)
            ::close(fFd);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    int Get() const { return fFd; }
    // Closes it now; false when the system reports an error (data not written).
    bool Close() {
        const int fd = fFd;
        fFd = -1;
        return ::close(fd) == 0;
    }

private:
    int fFd;
};

// The links of a name that is a symbolic link are followed to the file they
// name, so that a save writes that file and keeps the link.
constexpr int kLinkLimit = 40;

std::filesystem::path LinkTarget(const std::string& path) {
    std::filesystem::path target = path;
    for (int depth = 0; depth < kLinkLimit; ++depth) {
        std::error_code error;
        if (!std::filesystem::is_symlink(target, error))
            return target;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            return target;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    throw EFileError("Cannot write file \"" + path + "\": it is a chain of too many links.");
}

// What a path names when it is not a regular file, for the messages.
std::string NotAFileReason(mode_t mode) {
    return S_ISDIR(mode) ? "it is a folder, not a file" : "it is not a regular file";
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is lasting once the folder's entry is on the disk.
void SyncFolder(const std::filesystem::path& folder) {
    const TDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0)
        ::fsync(fd.Get());
}

} // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// Eight bytes at a time: nearly every file is plain ASCII.
size_t FirstHighByte(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if (word & kHighBits)
            break;
    }
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80)
        ++at;
    return at;
}

void AppendCp1252AsUtf8(std::string& out, std::string_view bytes) {
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            AppendUtf8(out, kHighControls[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const size_t ascii = FirstHighByte(bytes);
    out.append(bytes.substr(0, ascii));
    AppendCp1252AsUtf8(out, bytes.substr(ascii));
    return out;
}

void Cp1252ToUtf8InPlace(std::string& bytes) {
    const size_t ascii = FirstHighByte(bytes);
    if (ascii == bytes.size())
        return;
    std::string out;
    out.reserve(bytes.size() + (bytes.size() - ascii) / 8 + 16);
    out.append(bytes, 0, ascii);
    AppendCp1252AsUtf8(out, std::string_view(bytes).substr(ascii));
    bytes = std::move(out);
}

void AppendUtf8AsCp1252(std::string& out, std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // Runs of ASCII, most of every file, go over as they stand.
        const size_t end = i + FirstHighByte(text.substr(i));
        out.append(text, i, end - i);
        i = end;
        if (i < text.size())
            out += ToCp1252(DecodeUtf8(text, i));
    }
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendUtf8AsCp1252(out, text);
    return out;
}

namespace {

// The system's reason for the last failure, as the end of a sentence
// ("permission denied").
std::string SystemReason(int error) {
    std::string reason = std::strerror(error);
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

} // namespace

// Opened without blocking, so that a pipe or a device is refused like a
// folder instead of waiting for a writer.
std::string ReadFileBytes(const std::string& path) {
    const TDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        throw EFileError("Cannot open file \"" + path + "\": " + SystemReason(errno) + ".");
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        throw EFileError("Cannot read file \"" + path + "\".");
    if (!S_ISREG(status.st_mode))
        throw EFileError("Cannot open \"" + path + "\": " + NotAFileReason(status.st_mode) + ".");
    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw EFileError("Cannot read file \"" + path + "\".");
        if (count == 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

std::string ReadTextFile(const std::string& path) {
    std::string text = ReadFileBytes(path);
    Cp1252ToUtf8InPlace(text);
    return text;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string_view DropLastCharacters(std::string_view text, int count) {
    std::size_t end = text.size();
    for (; count > 0 && end > 0; --count) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    return text.substr(0, end);
}

TTextFileWriter::TTextFileWriter(std::string path, TMode mode)
    : fPath(std::move(path)), fMode(mode) {}

void TTextFileWriter::WriteLine(std::string_view line) {
    Write(line);
    fBytes += "\r\n";
}

void TTextFileWriter::Write(std::string_view text) {
    AppendUtf8AsCp1252(fBytes, text);
}

void TTextFileWriter::Commit() {
    if (fMode == TMode::Append && std::filesystem::exists(fPath)) {
        WriteFileBytesAtomically(fPath, ReadFileBytes(fPath) + fBytes);
        return;
    }
    WriteFileBytesAtomically(fPath, fBytes);
}

// The new contents go to a temporary file in the target's folder, reach the
// disk, and then replace the target in one rename. A link is followed and
// kept; an existing target must be a regular file the user may write, and
// keeps its permissions (and its owner where the system allows it).
TAtomicFileWriter::TAtomicFileWriter(std::string path) : fPath(std::move(path)) {
    const std::filesystem::path target = LinkTarget(fPath);
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode))
        throw EFileError("Cannot write \"" + fPath + "\": " + NotAFileReason(status.st_mode) + ".");
    // A file that nobody may write is read-only also for the administrator.
    if (exists && (::access(target.c_str(), W_OK) != 0 || (status.st_mode & 0222) == 0))
        throw EFileError("Cannot write file \"" + fPath + "\": it is read-only.");
    fTarget = target.string();
    fFolder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    RemoveStaleSaveTemporaries(target);
    auto [temporary, descriptor] = CreateSaveTemporary(target);
    if (descriptor < 0)
        throw EFileError("Cannot create file \"" + fPath + "\": " + SystemReason(errno) + ".");
    fTemporary = std::move(temporary);
    fFd = descriptor;
    if (exists) {
        ::fchmod(fFd, status.st_mode & 07777);
        [[maybe_unused]] const int owner = ::fchown(fFd, status.st_uid, status.st_gid);
    }
}

TAtomicFileWriter::~TAtomicFileWriter() {
    if (fFd < 0)
        return;
    ::close(fFd);
    ::unlink(fTemporary.c_str());
}

// Each part starts on its way to the disk as it comes, so that the flush at
// Commit waits for little more than the last part.
void TAtomicFileWriter::Write(std::string_view bytes) {
    if (fFd < 0 || !WriteAll(fFd, bytes))
        Fail();
    ::sync_file_range(fFd, fWritten, static_cast<off_t>(bytes.size()), SYNC_FILE_RANGE_WRITE);
    fWritten += static_cast<off_t>(bytes.size());
}

void TAtomicFileWriter::Commit() {
    if (fFd < 0)
        Fail();
    TDescriptor fd(fFd);
    fFd = -1;
    const bool written = ::fsync(fd.Get()) == 0;
    if (!fd.Close() || !written || ::rename(fTemporary.c_str(), fTarget.c_str()) != 0) {
        ::unlink(fTemporary.c_str());
        throw EFileError("Cannot write file \"" + fPath + "\".");
    }
    SyncFolder(fFolder);
}

void TAtomicFileWriter::Fail() {
    if (fFd >= 0) {
        ::close(fFd);
        fFd = -1;
        ::unlink(fTemporary.c_str());
    }
    throw EFileError("Cannot write file \"" + fPath + "\".");
}

void WriteFileBytesAtomically(const std::string& path, std::string_view bytes) {
    TAtomicFileWriter file(path);
    file.Write(bytes);
    file.Commit();
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}
