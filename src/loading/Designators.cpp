/*
 * Turns a row's designator, with its End and Incr, into the 0-based indexes of the items it
 * selects. Resolve takes one of three paths: a leading digit leads to a range walk, the word all
 * to the indexes below Count, and other text to the set rows that the constructor grouped by name.
 * Cap ranges and set members pass through AppendNumber, which drops numbers that no item has,
 * while pile ranges compute their indexes directly. A number that cannot be read makes Resolve
 * return false, which a caller can hand to TBadDesignatorReport.
 */
#include "loading/Designators.h"

#include "platform/LetterCase.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "tables/Table.h"

#include <algorithm>
#include <utility>

namespace {

// The set tables: name, number of members, the member list (numbers in its
// column 0).
constexpr int kSetName = 0;
constexpr int kSetCount = 1;
constexpr int kSetMembers = 2;

bool StartsWithDigit(const std::string& text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

} // namespace

TItemNumbers TItemNumbers::Consecutive(int Count) {
    TItemNumbers items;
    items.fCount = std::max(Count, 0);
    items.fSmallest = 1;
    items.fLargest = items.fCount;
    return items;
}

// The count is Count even when Numbers is shorter, so ALL can give indexes that have no number.
// With no numbered item the range keeps its initial 1 to 0, which makes AppendNumber reject every
// number.
TItemNumbers TItemNumbers::Numbered(const std::vector<int>& Numbers, int Count) {
    TItemNumbers items;
    items.fCount = std::max(Count, 0);
    items.fConsecutive = false;
    int largest = 0;
    int smallest = 0;
    items.fIndex = TNumberIndex(Numbers, items.fCount, largest, smallest);
    if (std::min(items.fCount, static_cast<int>(Numbers.size())) > 0) {
        items.fSmallest = smallest;
        items.fLargest = largest;
    }
    return items;
}

int TItemNumbers::Find(int Number) const {
    if (fConsecutive)
        return Number >= 1 && Number <= fCount ? Number - 1 : -1;
    return fIndex.Find(Number);
}

TDesignatorResolver::TDesignatorResolver(TRangeRule Rule, TItemNumbers Items,
                                         const TGridTable& Sets)
    : fRule(Rule), fItems(std::move(Items)), fSets(Sets) {
    // Names are indexed once, here, while the member lists are read at each Resolve.
    for (int row = 1; row < fSets.RowCount(); ++row)
        fSetRows[LowerCase(fSets.GetStringValue(kSetName, row))].push_back(row);
}

bool TDesignatorResolver::Resolve(const std::string& Designator, int End, int Incr,
                                  std::vector<int>& Indexes) const {
    // The first character alone decides: 12a is an error even if a set has that name, and -3 is
    // looked up as a set name.
    if (StartsWithDigit(Designator)) {
        int first = 0;
        if (!TryTextToInt(Designator, first))
            return false;
        AppendRange(first, End, Incr, Indexes);
        return true;
    }
    const std::string name = LowerCase(Designator);
    if (name == "all") {
        for (int i = 0; i < fItems.Count(); ++i)
            Indexes.push_back(i);
        return true;
    }
    // An unknown name appends nothing and still returns true.
    AppendSets(name, Indexes);
    return true;
}

void TDesignatorResolver::AppendRange(int First, int End, int Incr,
                                      std::vector<int>& Indexes) const {
    if (fRule == TRangeRule::Piles)
        AppendPileRange(First, End, Incr, Indexes);
    else
        AppendCapRange(First, End, Incr, Indexes);
}

void TDesignatorResolver::AppendPileRange(int First, int End, int Incr,
                                          std::vector<int>& Indexes) const {
    long long first = First;
    long long end = End == 0 ? first : End;
    if (end < first)
        std::swap(first, end);
    // With First 2 and End 8, Incr 0 gives step 6 and piles 2 and 8; Incr 3 gives 2, 5 and 8, thus
    // indexes 1, 4 and 7. A negative Incr walks down from the smaller number until the check below
    // ends it.
    const long long step = Incr != 0 ? Incr : (end == first ? 1 : end - first);
    for (long long n = first; n <= end; n += step) {
        if (n <= 0 || n > fItems.Count())
            break;
        Indexes.push_back(static_cast<int>(n - 1));
    }
}

// Numbers outside the range of the numbers the mesh holds cannot be found, so
// the walk covers only that range: a range to a huge End stays short, and a
// negative step (which never passes End) ends below the smallest number.
void TDesignatorResolver::AppendCapRange(int First, int End, int Incr,
                                         std::vector<int>& Indexes) const {
    if (Incr == 0) {
        AppendNumber(First, Indexes);
        if (End >= 1 && End != First)
            AppendNumber(End, Indexes);
        return;
    }
    if (fItems.Empty() || First > End)
        return;
    const long long step = Incr;
    const long long last = std::min<long long>(End, fItems.Largest());
    long long n = First;
    if (step > 0) {
        // Jumps by whole steps so that the sequence is kept: First 1, Incr 4 and smallest 10 add
        // 12 / 4 * 4 = 12 and start at 13, as 1, 5, 9, 13 would.
        if (n < fItems.Smallest())
            n += (fItems.Smallest() - n + step - 1) / step * step;
        for (; n <= last; n += step)
            AppendNumber(n, Indexes);
    } else {
        // The same jump downwards: First 20, End 30, Incr -3 and largest 12 subtract 10 / 3 * 3 =
        // 9 and start at 11.
        if (n > last)
            n -= (n - last - step - 1) / -step * -step;
        for (; n >= fItems.Smallest(); n += step)
            AppendNumber(n, Indexes);
    }
}

void TDesignatorResolver::AppendSets(const std::string& Name, std::vector<int>& Indexes) const {
    const auto rows = fSetRows.find(Name);
    if (rows == fSetRows.end())
        return;
    for (int row : rows->second) {
        const TGridTable* members = fSets.GetDataValue(kSetMembers, row);
        if (!members)
            continue;
        const int count = std::min(fSets.GetIntValue(kSetCount, row), members->RowCount());
        for (int k = 0; k < count; ++k)
            AppendNumber(members->GetIntValue(0, k), Indexes);
    }
}

void TDesignatorResolver::AppendNumber(long long Number, std::vector<int>& Indexes) const {
    // Compared as long long before the cast, so a number too large for int cannot wrap into a
    // valid one.
    if (Number < fItems.Smallest() || Number > fItems.Largest())
        return;
    const int index = fItems.Find(static_cast<int>(Number));
    if (index >= 0)
        Indexes.push_back(index);
}

void TBadDesignatorReport::Note(const std::string& Where, int Row, const std::string& Designator) {
    if (fText)
        return;
    fText = Where + ", row " + std::to_string(Row) + ": \"" + Designator +
            "\" is not a whole number, so the row adds nothing.";
}

void TBadDesignatorReport::Show() {
    if (!fText)
        return;
    // Cleared before the message is shown, so a Note made while it is open is kept for the next
    // Show.
    const std::string text = std::move(*fText);
    fText.reset();
    ShowWarning(text);
}
