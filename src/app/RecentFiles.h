#pragma once

#include <array>
#include <string>

// The ten most recent input files, entry 0 the most recent. Names compare
// exactly, letter case included.
class TRecentFiles {
public:
    static constexpr int NumberMaxPrevFile = 10;

    std::array<std::string, NumberMaxPrevFile> PrevFile;
    // The non-empty entries, which always come first.
    int NumberPrevFile = 0;

    // Puts newfile at the top: an entry already in the list moves up, the
    // entries above it move down one; a new name pushes the oldest entry out.
    // False, and nothing changes, when newfile is already the top entry.
    bool UpdatePrevFile(const std::string& newfile);
    // Empty entries (a stored list may have gaps) moved to the end, and
    // NumberPrevFile recounted.
    void CountPrevFile();
    void Clear();
};

// The caption of recent-file item `index` (0-based): the number index + 1, a
// blank and the name, shown from after curDir and its separator when the name
// holds them.
std::string RecentFileCaption(int index, const std::string& name, const std::string& curDir);
