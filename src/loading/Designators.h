#pragma once

#include "cap/NumberIndex.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TGridTable;

// The items one kind of designator selects from, by number: piles are
// numbered 1 .. Count in index order; the plates, nodes and beams of the
// flexible cap carry the numbers the mesh gives them. The look-up is an index
// built once, so resolving a range costs one hash look-up per number.
class TItemNumbers {
public:
    // Pile p is index p - 1, for p = 1 .. Count.
    static TItemNumbers Consecutive(int Count);
    // Item i has number Numbers[i], for i below Count (and below the size of
    // Numbers); where two items share a number the first is found.
    static TItemNumbers Numbered(const std::vector<int>& Numbers, int Count);

    // The items "ALL" selects: indexes 0 .. Count - 1.
    int Count() const { return fCount; }
    // The index of the item with that number, -1 when none has it.
    int Find(int Number) const;
    // The range of the numbers in use (empty when no item has a number).
    bool Empty() const { return fSmallest > fLargest; }
    long long Smallest() const { return fSmallest; }
    long long Largest() const { return fLargest; }

private:
    int fCount = 0;
    bool fConsecutive = true;
    TNumberIndex fIndex;
    long long fSmallest = 1;
    long long fLargest = 0;
};

// How a first number with End and Incr names a range.
enum class TRangeRule {
    // End 0 is the first number alone; End below first swaps them; Incr 0 is
    // End - first (1 when they are equal). The walk stops at the first number
    // that is 0 or less or beyond the last pile.
    Piles,
    // Incr not 0: first, first + Incr, ... while not beyond End. Incr 0: the
    // first number and, when End is 1 or more and another number, End too.
    // Numbers that no item carries are skipped.
    CapItems,
};

// Reads the designators of one kind of item: a number with End and Incr,
// "ALL" in any letter case, or the name of one or more sets of the kind's set
// table (row 0 is the set "ALL" and takes no part; every other row with the
// name contributes its members, in list order, the members that exist).
class TDesignatorResolver {
public:
    TDesignatorResolver(TRangeRule Rule, TItemNumbers Items, const TGridTable& Sets);

    // Appends the 0-based indexes of the items the designator selects, in
    // order; an item named twice is appended twice. False, with nothing
    // appended, when the designator starts with a digit but is not a whole
    // number.
    bool Resolve(const std::string& Designator, int End, int Incr, std::vector<int>& Indexes) const;

private:
    void AppendRange(int First, int End, int Incr, std::vector<int>& Indexes) const;
    void AppendPileRange(int First, int End, int Incr, std::vector<int>& Indexes) const;
    void AppendCapRange(int First, int End, int Incr, std::vector<int>& Indexes) const;
    void AppendSets(const std::string& Name, std::vector<int>& Indexes) const;
    void AppendNumber(long long Number, std::vector<int>& Indexes) const;

    TRangeRule fRule;
    TItemNumbers fItems;
    const TGridTable& fSets;
    // Set rows by lower-case name.
    std::unordered_map<std::string, std::vector<int>> fSetRows;
};

// The first designator of a rebuild that is not a whole number: one message,
// shown when the rebuild ends, names where it stands; the row added nothing.
class TBadDesignatorReport {
public:
    // Where: the table the row belongs to ("Load Case 2, plate loads");
    // Row: the 1-based row.
    void Note(const std::string& Where, int Row, const std::string& Designator);
    // Shows the first noted designator, if any, and forgets it.
    void Show();

private:
    std::optional<std::string> fText;
};
