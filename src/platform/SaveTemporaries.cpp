#include "platform/SaveTemporaries.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kDigits[] = "0123456789abcdef";
constexpr std::string_view kPrefix = ".torvi-";
constexpr std::string_view kSuffix = ".tmp";
constexpr int kMarkDigits = 8;
constexpr int kRandomDigits = 8;

std::string Hex(std::uint32_t value, int digits) {
    std::string text(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<size_t>(i)] = kDigits[value & 15];
    return text;
}

// FNV-1a of the target's file name: the same name gives the same mark in
// every run of the program.
std::string MarkOf(const std::filesystem::path& target) {
    std::uint32_t hash = 2166136261u;
    for (const char c : target.filename().string()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return Hex(hash, kMarkDigits);
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// ".torvi-<mark>-<random>.tmp"
std::string OwnPrefix(const std::filesystem::path& target) {
    return std::string(kPrefix) + MarkOf(target) + "-";
}

bool IsOwnTemporary(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kRandomDigits + kSuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(kSuffix))
        return false;
    for (const char c : name.substr(prefix.size(), kRandomDigits))
        if (std::string_view(kDigits).find(c) == std::string_view::npos)
            return false;
    return true;
}

// Removes the file when no running save holds it. The lock is held until it
// is gone, so that a save that makes the file at that moment sees it gone
// once it has its own lock; a file that cannot be opened is left alone.
void RemoveIfUnheld(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(file.c_str());
    ::close(fd);
}

// Holds the new file for its save; false when another save removed it as
// stale before the lock was taken.
bool HoldNewFile(int fd) {
    struct stat status {};
    return ::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &status) == 0 && status.st_nlink > 0;
}

} // namespace

std::pair<std::string, int> CreateSaveTemporary(const std::filesystem::path& target) {
    const std::filesystem::path folder = FolderOf(target);
    const std::string prefix = OwnPrefix(target);
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            (folder / (prefix + Hex(static_cast<std::uint32_t>(device()), kRandomDigits) +
                       std::string(kSuffix)))
                .string();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return {std::string(), -1};
        if (HoldNewFile(fd))
            return {name, fd};
        ::close(fd);
    }
    return {std::string(), -1};
}

void RemoveStaleSaveTemporaries(const std::filesystem::path& target) {
    const std::string prefix = OwnPrefix(target);
    std::error_code error;
    std::filesystem::directory_iterator it(FolderOf(target), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::filesystem::path& file = it->path();
        std::error_code ignored;
        if (IsOwnTemporary(file.filename().string(), prefix) && it->is_regular_file(ignored))
            RemoveIfUnheld(file);
    }
}
