/*
 * Reads the zip directory once, on construction, and unpacks a part from the bytes in memory
 * whenever one is asked for. ReadDirectory finds the end record, walks the directory and fills
 * fEntries; Read looks a name up there, follows its offset to the local header and copies or
 * inflates the data behind it. Method, sizes and check sum come from the directory, while the
 * local header only confirms its signature and locates the data. Damaged throws, so the code after
 * a failed test's call never runs.
 */
#include "exchange/ZipArchive.h"

#include "platform/Exception.h"
#include "platform/TextFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace {

// Signatures as Get returns them, low byte first: 0x06054b50 stands in the file as the bytes 50 4b
// 05 06.
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::size_t kEndSize = 22, kDirectorySize = 46, kLocalSize = 30;
// No workbook part of ours comes near this; a larger claim is a damaged or
// hostile archive.
constexpr std::size_t kLargestEntry = std::size_t(1) << 30;

} // namespace

TZipArchive TZipArchive::FromFile(const std::string& path) {
    return TZipArchive(ReadFileBytes(path), path);
}

TZipArchive::TZipArchive(std::string bytes, std::string name)
    : fBytes(std::move(bytes)), fName(std::move(name)) {
    ReadDirectory();
}

void TZipArchive::Damaged(const std::string& why) const {
    throw EFileError("The file \"" + fName + "\" is not a readable workbook: " + why + ".");
}

namespace {

// Takes the highest byte first, so the bytes 34 12 read with size 2 give 0x1234. There is no
// bounds check here: the caller must know that at + size lies inside b, and size may be at most 4.
std::uint32_t Get(const std::string& b, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(b[at + std::size_t(i)]);
    return value;
}

} // namespace

void TZipArchive::ReadDirectory() {
    if (fBytes.size() < kEndSize)
        Damaged("it is too short to be a zip archive");
    // The end record closes the archive, followed by a comment of at most 64 KiB.
    std::size_t end = std::string::npos;
    // In a file of 100000 bytes the search goes down to 100000 - 22 - 65535 = 34443; in a short
    // file it stops at 0, as the subtraction would wrap.
    const std::size_t lowest = fBytes.size() > kEndSize + 65535 ? fBytes.size() - kEndSize - 65535 : 0;
    // Searches backwards, so the last signature wins. The first position tried is size - 22, the
    // last place where a whole record fits, and lowest itself is still tried.
    for (std::size_t at = fBytes.size() - kEndSize + 1; at-- > lowest;)
        if (Get(fBytes, at, 4) == kEndOfDirectory) {
            end = at;
            break;
        }
    if (end == std::string::npos)
        Damaged("no zip directory was found");
    const std::size_t count = Get(fBytes, end + 10, 2);
    const std::size_t size = Get(fBytes, end + 12, 4);
    std::size_t at = Get(fBytes, end + 16, 4);
    // These all-ones values are the zip64 markers saying that the real number stands in another
    // record.
    if (at == 0xFFFFFFFFu || count == 0xFFFF)
        Damaged("64-bit zip archives are not read");
    // Testing at first keeps end - at from wrapping below zero.
    if (at > end || size > end - at)
        Damaged("the zip directory lies outside the file");
    for (std::size_t i = 0; i < count; ++i) {
        if (at + kDirectorySize > end || Get(fBytes, at, 4) != kDirectoryEntry)
            Damaged("the zip directory is damaged");
        TEntry entry;
        const unsigned flags = Get(fBytes, at + 8, 2);
        entry.Method = int(Get(fBytes, at + 10, 2));
        entry.Crc = Get(fBytes, at + 16, 4);
        entry.CompressedSize = Get(fBytes, at + 20, 4);
        entry.Size = Get(fBytes, at + 24, 4);
        const std::size_t nameLength = Get(fBytes, at + 28, 2);
        const std::size_t extraLength = Get(fBytes, at + 30, 2);
        const std::size_t commentLength = Get(fBytes, at + 32, 2);
        entry.LocalOffset = Get(fBytes, at + 42, 4);
        // A 10-byte name without extra field or comment puts the next entry at + 56. The bound is
        // tested before the name is copied.
        const std::size_t next = at + kDirectorySize + nameLength + extraLength + commentLength;
        if (next > end)
            Damaged("the zip directory is damaged");
        entry.Name = fBytes.substr(at + kDirectorySize, nameLength);
        // Bit 0 marks encryption. One such entry rejects the whole archive, since this runs in the
        // constructor.
        if (flags & 1)
            Damaged("the entry " + entry.Name + " is encrypted");
        fEntries.push_back(std::move(entry));
        at = next;
    }
}

bool TZipArchive::Contains(const std::string& entry) const {
    return std::any_of(fEntries.begin(), fEntries.end(),
                       [&](const TEntry& e) { return e.Name == entry; });
}

std::vector<std::string> TZipArchive::EntryNames() const {
    std::vector<std::string> names;
    for (const TEntry& e : fEntries)
        names.push_back(e.Name);
    return names;
}

std::string TZipArchive::Read(const std::string& name) const {
    const auto found = std::find_if(fEntries.begin(), fEntries.end(),
                                    [&](const TEntry& e) { return e.Name == name; });
    if (found == fEntries.end())
        Damaged("the part " + name + " is missing");
    const TEntry& e = *found;
    const std::size_t at = e.LocalOffset;
    if (at > fBytes.size() || fBytes.size() - at < kLocalSize || Get(fBytes, at, 4) != kLocalHeader)
        Damaged("the part " + name + " is damaged");
    // The name and extra lengths are read again from the local header, as its extra field may
    // differ from the directory's. A 19-byte name with no extra field puts the data at + 49.
    const std::size_t data = at + kLocalSize + Get(fBytes, at + 26, 2) + Get(fBytes, at + 28, 2);
    if (data > fBytes.size() || fBytes.size() - data < e.CompressedSize || e.Size > kLargestEntry)
        Damaged("the part " + name + " lies outside the file");
    std::string out;
    if (e.Method == 0) {
        if (e.CompressedSize != e.Size)
            Damaged("the part " + name + " is damaged");
        out = fBytes.substr(data, e.Size);
    } else if (e.Method == 8) {
        // Deflate packs at most about 1032 to 1; a larger claim is no honest entry.
        if (e.Size > e.CompressedSize * 1032 + 1024)
            Damaged("the part " + name + " claims an impossible size");
        out.resize(e.Size);
        z_stream z{};
        // Negative window bits select raw deflate, which is how zip stores it, without zlib's
        // header and trailer.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            Damaged("the part " + name + " cannot be unpacked");
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(fBytes.data() + data));
        z.avail_in = uInt(e.CompressedSize);
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        const int result = inflate(&z, Z_FINISH);
        const bool complete = result == Z_STREAM_END && z.total_out == e.Size;
        // Released before the result is judged, because Damaged throws and zlib's state would
        // leak.
        inflateEnd(&z);
        if (!complete)
            Damaged("the part " + name + " is damaged");
    } else {
        Damaged("the part " + name + " is packed in a way that is not read");
    }
    if (crc32(0, reinterpret_cast<const Bytef*>(out.data()), uInt(out.size())) != e.Crc)
        Damaged("the part " + name + " fails its check sum");
    return out;
}
