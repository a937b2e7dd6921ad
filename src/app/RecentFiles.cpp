/*
 * Keeps the recent input files in a fixed array, the latest first and the empty entries last, and
 * builds the captions that show them.
 */
#include "app/RecentFiles.h"

#include <algorithm>
#include <filesystem>

bool TRecentFiles::UpdatePrevFile(const std::string& newfile) {
    if (PrevFile[0] == newfile)
        return false;
    auto found = std::find(PrevFile.begin() + 1, PrevFile.end(), newfile);
    // The entries above the found one (or all but the oldest) move down one.
    auto last = found == PrevFile.end() ? PrevFile.end() - 1 : found;
    // With A, B, C, D and newfile C, A and B move down over C's old place and the list becomes C,
    // A, B, D. The backward move is needed because source and target overlap.
    std::move_backward(PrevFile.begin(), last, last + 1);
    PrevFile[0] = newfile;
    CountPrevFile();
    return true;
}

void TRecentFiles::CountPrevFile() {
    // The partition is stable, so the remaining names keep their order from recent to old.
    auto end = std::stable_partition(PrevFile.begin(), PrevFile.end(),
                                     [](const std::string& name) { return !name.empty(); });
    NumberPrevFile = static_cast<int>(end - PrevFile.begin());
}

void TRecentFiles::Clear() {
    PrevFile.fill(std::string());
    NumberPrevFile = 0;
}

std::string RecentFileCaption(int index, const std::string& name, const std::string& curDir) {
    // With curDir "/a", the name "/a/b.txt" at index 0 gives "1 b.txt".
    const std::string folder = curDir + std::filesystem::path::preferred_separator;
    const std::size_t at = name.find(folder);
    const std::string shown = at == std::string::npos ? name : name.substr(at + folder.size());
    return std::to_string(index + 1) + " " + shown;
}
