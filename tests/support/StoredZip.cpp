/*
 * Builds the whole archive in memory in a single pass. Each entry adds a header and its unpacked
 * bytes to the archive and a matching record to a separate directory string, which goes in after
 * the last entry, followed by the closing record.
 */
#include "support/StoredZip.h"

#include <cstdint>
#include <zlib.h>

namespace {

// Writes the low bytes first, as zip requires: 0x04034b50 in four bytes becomes 50 4B 03 04. Bits
// above the given size are dropped.
void Put(std::string& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string archive, directory;
    for (const auto& [name, bytes] : entries) {
        const auto crc = std::uint32_t(
            crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
        // Must be taken before the header is appended, because the directory points at the header.
        // After a first entry with a 5-byte name and 10 bytes of data, the second starts at 30 + 5
        // + 10 = 45.
        const auto offset = std::uint32_t(archive.size());
        const auto size = std::uint32_t(bytes.size());
        const auto nameLength = std::uint32_t(name.size());
        Put(archive, 0x04034b50, 4);
        Put(archive, 20, 2); // version needed
        Put(archive, 0, 2);  // flags
        Put(archive, 0, 2);  // stored
        Put(archive, 0, 4);  // time and date
        Put(archive, crc, 4);
        Put(archive, size, 4);
        Put(archive, size, 4);
        Put(archive, nameLength, 2);
        Put(archive, 0, 2);
        archive += name + bytes;

        Put(directory, 0x02014b50, 4);
        Put(directory, 20, 2); // made by
        Put(directory, 20, 2); // needed
        Put(directory, 0, 2);
        Put(directory, 0, 2);
        Put(directory, 0, 4);
        Put(directory, crc, 4);
        Put(directory, size, 4);
        Put(directory, size, 4);
        Put(directory, nameLength, 2);
        Put(directory, 0, 2); // extra
        Put(directory, 0, 2); // comment
        Put(directory, 0, 2); // disk
        Put(directory, 0, 2); // internal attributes
        Put(directory, 0, 4); // external attributes
        Put(directory, offset, 4);
        directory += name;
    }
    // Taken before the directory is appended, so it marks the directory's start.
    const auto directoryOffset = std::uint32_t(archive.size());
    archive += directory;
    Put(archive, 0x06054b50, 4);
    Put(archive, 0, 2);
    Put(archive, 0, 2);
    Put(archive, std::uint32_t(entries.size()), 2);
    Put(archive, std::uint32_t(entries.size()), 2);
    Put(archive, std::uint32_t(directory.size()), 4);
    Put(archive, directoryOffset, 4);
    Put(archive, 0, 2);
    return archive;
}
