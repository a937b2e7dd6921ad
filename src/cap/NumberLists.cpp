/*
 * Parses typed number lists. SplitString cuts the text at commas and each item at colons,
 * ItemRange turns an item into a range, and ForEachListValue walks the part of it within the
 * caller's bounds. GetNumbersFromString builds its marks on that walk.
 */
#include "cap/NumberLists.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

// The numbers of one item within 1 to nmax - 1: first, first + step ... up
// to last; false for an item that stands for nothing.
struct TRange {
    // 64 bits, so that stepping past the largest int ends the walk instead of overflowing.
    std::int64_t First = 0;
    std::int64_t Last = -1;
    std::int64_t Step = 1;
};

bool ItemRange(const std::string& item, TRange& range) {
    std::vector<std::string> parts;
    SplitString(parts, item, ':');
    if (parts.size() > 3)
        return false;
    // The defaults serve the missing parts: 10:20 leaves the step at 1. A single number n becomes
    // the range n to n.
    int values[3] = {0, 0, 1};
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!TryTextToInt(parts[i], values[i]))
            return false;
    range.First = values[0];
    range.Last = parts.size() == 1 ? values[0] : values[1];
    range.Step = values[2];
    // ForEachListValue divides by the step and relies on it to advance, so a step of 0 or less
    // must not get through.
    return range.Step >= 1;
}

} // namespace

void SplitString(std::vector<std::string>& arrDes, const std::string& str_src, char delimeter) {
    arrDes.clear();
    std::size_t start = 0;
    for (std::size_t found = str_src.find(delimeter); found != std::string::npos;
         found = str_src.find(delimeter, start)) {
        arrDes.push_back(str_src.substr(start, found - start));
        start = found + 1;
    }
    // This push makes the result hold at least one entry, even for empty text.
    arrDes.push_back(str_src.substr(start));
}

bool CheckNumbers(const std::string& ss) {
    const std::string first = ss.substr(0, ss.find(','));
    int number = 0;
    return TryTextToInt(first.substr(0, first.find(':')), number);
}

void ForEachListValue(const std::string& ss, int first, int last,
                      const std::function<void(int value)>& visit) {
    std::vector<std::string> items;
    SplitString(items, ss, ',');
    for (const std::string& item : items) {
        TRange range;
        if (!ItemRange(item, range))
            continue;
        // Start at the first value of the range that is at least first.
        std::int64_t k = range.First;
        // Rounds the distance up to whole steps to stay on the range's own grid: 10:30:5 with
        // first 12 adds (2 + 4) / 5 * 5 = 5 and starts at 15. A range with its end below its start
        // visits nothing.
        if (k < first)
            k += (first - k + range.Step - 1) / range.Step * range.Step;
        const std::int64_t end = std::min<std::int64_t>(range.Last, last);
        for (; k <= end; k += range.Step)
            visit(static_cast<int>(k));
    }
}

void GetNumbersFromString(const std::string& ss, std::vector<int>& selnumbers, int& nmaxsel,
                          int& ntotsel, int nmax) {
    nmaxsel = 0;
    ntotsel = 0;
    const std::size_t size = static_cast<std::size_t>(std::max(nmax, 0));
    if (selnumbers.size() < size)
        selnumbers.resize(size);
    // Entries from nmax on keep their old values when the vector is longer.
    std::fill_n(selnumbers.begin(), size, 0);
    ForEachListValue(ss, 1, nmax - 1, [&](int k) {
        int& entry = selnumbers[static_cast<std::size_t>(k)];
        // A number named twice counts once: "3,1:4" with nmax 4 marks 3, 1 and 2, so ntotsel and
        // nmaxsel are both 3.
        if (entry != 0)
            return;
        entry = 1;
        ++ntotsel;
        nmaxsel = std::max(nmaxsel, k);
    });
}
