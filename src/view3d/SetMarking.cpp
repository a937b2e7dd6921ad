/*
 * Writes 0 and 1 through spans over the caller's arrays, so nothing here resizes them. MarkPileSet
 * and MarkMeshSet supply the step from member to index and leave the marking to MarkSet. MarkList
 * alone keeps earlier marks; the other Mark functions overwrite every entry.
 */
#include "view3d/SetMarking.h"

#include "cap/NumberIndex.h"
#include "cap/NumberLists.h"
#include "tables/Table.h"

#include <algorithm>

std::span<int> Entries(std::vector<int>& flags, int n) {
    // A negative n must become 0 before the cast, or it would turn into a huge size and select the
    // whole array.
    return std::span<int>(flags).first(
        std::min(flags.size(), static_cast<std::size_t>(std::max(n, 0))));
}

void MarkSet(std::span<int> entries, TGridTable& sets, int np,
             const std::function<int(int member)>& indexOf) {
    if (np == 1) {
        std::fill(entries.begin(), entries.end(), 1);
        return;
    }
    std::fill(entries.begin(), entries.end(), 0);
    // Returning after the fill leaves an unknown set with no marks; set np sits in row np - 1.
    if (np < 1 || sets.RowCount() < np)
        return;
    const TGridTable& members = *sets.GetDataValue(2, np - 1);
    for (int row = 0; row < members.RowCount(); ++row) {
        const int index = indexOf(members.GetIntValue(0, row));
        // Drops members without an entry: pile member 0 gives -1, and with 5 entries member 6
        // gives 5.
        if (index >= 0 && index < static_cast<int>(entries.size()))
            entries[static_cast<std::size_t>(index)] = 1;
    }
}

void MarkPileSet(std::span<int> entries, TGridTable& sets, int np) {
    MarkSet(entries, sets, np, [](int member) { return member - 1; });
}

void MarkMeshSet(std::span<int> entries, TGridTable& sets, int np, const std::vector<int>& numbers,
                 int count) {
    int largest = 0;
    int smallest = 0;
    const TNumberIndex index(numbers, std::min(count, static_cast<int>(numbers.size())), largest,
                             smallest);
    MarkSet(entries, sets, np, [&index](int member) { return index.Find(member); });
}

void MarkBySection(std::span<int> entries, const std::vector<int>& sections, int np) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = i < sections.size() && sections[i] == np ? 1 : 0;
}

void MarkWhere(std::span<int> entries, const std::function<bool(int i)>& marked) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = marked(static_cast<int>(i)) ? 1 : 0;
}

void MarkList(std::span<int> entries, const std::string& ss) {
    ForEachListValue(ss, 1, static_cast<int>(entries.size()),
                     [entries](int k) { entries[static_cast<std::size_t>(k - 1)] = 1; });
}
