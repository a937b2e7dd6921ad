/*
 * Finds the cross sections that need not be written in the version 9 layout, and the number each
 * section goes by there. Links between the rows lead a copy to its source, the two rows are
 * compared cell by cell, and the segments of the pile properties are searched for the values that
 * make the copy again. The tables are only read; the row count and the numbers returned belong
 * together, since segments refer to sections by those numbers.
 */
#include "model/Version9SectionCopies.h"

#include "tables/Column.h"
#include "tables/Table.h"

#include <algorithm>
#include <set>

namespace {

// Sections.
constexpr int kIndexCol = 0;
constexpr int kYoung1Col = 37;
constexpr int kYoungCol = 38;
constexpr int kRecordCol = 45;
constexpr int kChainCol = 47;
// The nested record's nonlinear-EI sets.
constexpr int kSetZZCol = 63;
constexpr int kSetYYCol = 64;
// The segments of a pile property.
constexpr int kSegmentSectionCol = 2;
constexpr int kSegmentYoungCol = 3;
constexpr int kSegmentSetZZCol = 4;
constexpr int kSegmentSetYYCol = 5;

bool SameTables(const TGridTable* a, const TGridTable* b, const std::set<int>& skipped);

// Plain cells are compared by their text. The second set of columns is handed one level down only;
// tables nested deeper are compared in full.
bool SameCells(const TGridTable& a, int ra, const TGridTable& b, int rb,
               const std::set<int>& skipped, const std::set<int>& skippedInNested = {}) {
    if (a.ColCount() != b.ColCount())
        return false;
    for (int col = 0; col < a.ColCount(); ++col) {
        if (skipped.count(col))
            continue;
        if (a.Columns(col).IsNestedTableColumn()) {
            if (!SameTables(a.GetDataValue(col, ra), b.GetDataValue(col, rb), skippedInNested))
                return false;
        } else if (a.GetStringValue(col, ra) != b.GetStringValue(col, rb)) {
            return false;
        }
    }
    return true;
}

bool SameTables(const TGridTable* a, const TGridTable* b, const std::set<int>& skipped) {
    if (!a || !b)
        return a == b;
    if (a->RowCount() != b->RowCount())
        return false;
    // Cells are skipped in row 0 only, the row GivenTo takes the sets from; a difference in a
    // later row keeps the copy.
    for (int row = 0; row < a->RowCount(); ++row)
        if (!SameCells(*a, row, *b, row, row == 0 ? skipped : std::set<int>{}))
            return false;
    return true;
}

// What the segments give a section: its modulus and, in its record, its sets.
struct TGiven {
    double Young = 0.0;
    int SetZZ = 0;
    int SetYY = 0;
    bool operator==(const TGiven&) const = default;
};

TGiven GivenTo(const TGridTable& sections, int row) {
    TGiven given{sections.GetFloatValue(kYoungCol, row)};
    if (const TGridTable* record = sections.GetDataValue(kRecordCol, row);
        record && record->RowCount() > 0) {
        given.SetZZ = record->GetIntValue(kSetZZCol, 0);
        given.SetYY = record->GetIntValue(kSetYYCol, 0);
    }
    return given;
}

// The 1-based source of each copy, 0 for a section that is no copy: the
// first section of the chain the copy is in.
std::vector<int> SourcesOfCopies(const TGridTable& sections, int count) {
    std::vector<int> previous(count + 1, 0);
    for (int s = 1; s <= count; ++s) {
        const int next = sections.GetIntValue(kChainCol, s - 1);
        // The first section to claim a successor keeps it, so a section has at most one
        // predecessor. With 1 linked to 3 and 3 to 4, previous[3] is 1 and previous[4] is 3, which
        // makes 1 the source of both.
        if (next >= 1 && next <= count && next != s && previous[next] == 0)
            previous[next] = s;
    }
    std::vector<int> sources(count + 1, 0);
    for (int s = 1; s <= count; ++s) {
        int source = s;
        // A chain never loops; a bookkeeping column that does stops here.
        for (int step = 0; previous[source] != 0 && step < count; ++step)
            source = previous[source];
        // In a loop there is still a predecessor after count steps, so its sections get 0 and are
        // kept.
        sources[s] = source != s && previous[source] == 0 ? source : 0;
    }
    return sources;
}

// Every segment on the copy gives it its values, and opening the file gives
// them to a copy of the source only when they differ from the source's.
bool SegmentsRemakeCopy(const TGridTable& types, int copy, const TGiven& given,
                        const TGiven& source) {
    if (given == source)
        return false;
    bool used = false;
    for (int r = 0; r < types.RowCount(); ++r) {
        const TGridTable* segments = types.GetDataValue(0, r);
        for (int q = 0; segments && q < segments->RowCount(); ++q) {
            if (segments->GetIntValue(kSegmentSectionCol, q) != copy)
                continue;
            used = true;
            const TGiven segment{segments->GetFloatValue(kSegmentYoungCol, q),
                                 segments->GetIntValue(kSegmentSetZZCol, q),
                                 segments->GetIntValue(kSegmentSetYYCol, q)};
            // The modulus must match in any case, a set only where the copy differs in it from its
            // source.
            if (segment.Young != given.Young ||
                (given.SetZZ != source.SetZZ && segment.SetZZ != given.SetZZ) ||
                (given.SetYY != source.SetYY && segment.SetYY != given.SetYY))
                return false;
        }
    }
    // A copy that no segment uses would not be made again on opening, so it must be written.
    return used;
}

} // namespace

TVersion9Sections Version9Sections(const TGridTable& Sections, int count, const TGridTable& Types) {
    count = std::clamp(count, 0, Sections.RowCount());
    TVersion9Sections written;
    written.Count = count;
    for (int s = 1; s <= count; ++s)
        written.Number.push_back(s);
    const std::vector<int> sources = SourcesOfCopies(Sections, count);
    static const std::set<int> upgradeColumns = {kIndexCol, kYoung1Col, kYoungCol, kChainCol};
    static const std::set<int> upgradeRecordColumns = {kSetZZCol, kSetYYCol};
    // Goes down from the last section and stops at the first that must stay, because the sections
    // written are the first Count rows and cannot have a gap. If 3 is a copy of 1 and 2 is kept,
    // Number becomes 1, 2, 1 and Count 2.
    for (int s = count; s >= 1; --s) {
        const int source = sources[s];
        if (source == 0 || source >= s ||
            !SameCells(Sections, source - 1, Sections, s - 1, upgradeColumns,
                       upgradeRecordColumns) ||
            !SegmentsRemakeCopy(Types, s, GivenTo(Sections, s - 1), GivenTo(Sections, source - 1)))
            break;
        written.Number[s - 1] = source;
        written.Count = s - 1;
    }
    return written;
}
