#pragma once

#include <string>
#include <vector>

// The entries of a zip archive held in memory (an .xlsx workbook is one):
// stored and deflated entries, without encryption or the 64-bit extension.
// Every size and offset is checked against the archive, so a damaged or
// hostile file gives EFileError, never a read outside the bytes.
class TZipArchive {
public:
    // Raises EFileError naming the file when it cannot be read or is no zip.
    static TZipArchive FromFile(const std::string& path);
    // name: what an error calls the archive.
    TZipArchive(std::string bytes, std::string name);

    bool Contains(const std::string& entry) const;
    std::vector<std::string> EntryNames() const;
    // The entry's uncompressed bytes; raises EFileError when it is missing
    // or damaged.
    std::string Read(const std::string& entry) const;

private:
    struct TEntry {
        std::string Name;
        int Method = 0;
        std::size_t CompressedSize = 0, Size = 0, LocalOffset = 0;
        unsigned long Crc = 0;
    };
    [[noreturn]] void Damaged(const std::string& why) const;
    void ReadDirectory();

    std::string fBytes;
    std::string fName;
    std::vector<TEntry> fEntries;
};
