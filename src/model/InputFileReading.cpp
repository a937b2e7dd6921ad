/*
 * Reads counts and row numbers from an input file and refuses those out of range, so that a caller
 * can size or index a table with the result. ReadRowCount takes its bound from RowLimit and
 * ReadRowNumber from its caller; both raise through the word reader. TableName supplies the name
 * for the count's message: the caption first, then the place in the owning table, then a fixed
 * list of main tables. Nothing is kept between calls.
 */
#include "model/InputFileReading.h"

#include "tables/IntColumn.h"
#include "tables/MainTables.h"

#include <string>
#include <utility>

namespace {

// Names of the main window's tables that have no caption of their own.
std::string MainTableName(const TGridTable& Table) {
    const TMainTables& t = MainTables();
    // Tables are matched by address, not by content, and the list is built on each call from the
    // pointers MainTables() holds at that moment.
    const std::pair<const TGridTable*, const char*> names[] = {
        {t.LoadCases, "Load Cases"},
        {t.LoadComb, "Load Combinations"},
        {t.EnvelopesPrintTable, "Envelopes"},
        {t.Sections, "Pile Cross Sections"},
        {t.NonLinearEI2, "Generated Moment-Curvature Curves"},
        {t.NonLinearEI3, "Generated Moment-Curvature Curves"},
        {t.NonLinearEI2_EP, "Generated Elasto-Plastic Curves"},
        {t.NonLinearEI3_EP, "Generated Elasto-Plastic Curves"},
        {t.GenerLDCurve, "Piles with Generated Load-Settlement Curves"},
        {t.GenerTRCurve, "Piles with Generated Torque-Rotation Curves"},
        {t.PileSets, "Pile Sets"},
        {t.NOdeSets, "Node Sets"},
        {t.ElemSets, "Plate Sets"},
        {t.BeamSets, "Beam Sets"},
        {t.PIleSets2, "Pile Sets"},
        {t.NOdeSets2, "Node Sets"},
        {t.ElemSets2, "Plate Sets"},
        {t.BeamSets2, "Beam Sets"},
    };
    for (const auto& [table, name] : names)
        if (table == &Table)
            return name;
    // A table outside the list still gets a wording that fits into a message.
    return "a table";
}

std::string JoinedHeading(const TColumn& Column) {
    std::string heading;
    // Empty heading lines are skipped so that no double blank arises: "Axial", "", "Load" gives
    // "Axial Load".
    for (const std::string& line : Column.Heading())
        if (!line.empty())
            heading += (heading.empty() ? "" : " ") + line;
    return heading;
}

// A nested table by the cell that holds it: its column's heading, the row
// and the table of the cell.
std::string NestedTableName(const TGridTable& Table, const TGridTable& Owner) {
    for (int col = 0; col < Owner.ColCount(); ++col) {
        // GetDataValue is asked only of columns that hold nested tables.
        if (!Owner.Columns(col).IsNestedTableColumn())
            continue;
        for (int row = 0; row < Owner.RowCount(); ++row) {
            if (Owner.GetDataValue(col, row) != &Table)
                continue;
            const std::string heading = JoinedHeading(Owner.Columns(col));
            // Rows count from 1 in the message, so row 0 reads "row 1". TableName(Owner) climbs
            // further when the owner is itself nested, which names the whole chain outwards.
            return (heading.empty() ? "column " + std::to_string(col) : heading) + " in row " +
                   std::to_string(row + 1) + " of " + TableName(Owner);
        }
    }
    // A table that has an owner but sits in none of its cells goes by the owner's name alone.
    return TableName(Owner);
}

} // namespace

std::string TableName(const TGridTable& Table) {
    if (!Table.Caption().empty())
        return Table.Caption();
    if (const TGridTable* owner = Table.Owner())
        return NestedTableName(Table, *owner);
    return MainTableName(Table);
}

int RowLimit(const TGridTable& Table) {
    // A MaxRows of 0 or less means no limit of its own: 50 gives 50, 0 gives 1000000.
    return Table.MaxRows() > 0 ? Table.MaxRows() : kLargestRowCount;
}

int LargestPileIncrements() {
    constexpr int kIncrementsColumn = 1;
    const TGridTable& properties = *MainTables().PileType;
    // The column must exist before Columns may be asked for it, and must be an integer column to
    // have this Maximum; otherwise the general limit applies.
    if (properties.ColCount() > kIncrementsColumn)
        if (const auto* column =
                dynamic_cast<const TIntColumn*>(&properties.Columns(kIncrementsColumn)))
            return column->Maximum();
    return kLargestRowCount;
}

int ReadRowCount(TWordReader& In, const TGridTable& Table) {
    const int count = In.ReadInteger();
    const int limit = RowLimit(Table);
    // Both ends are accepted: with a limit of 50, 0 and 50 pass while -1 and 51 raise.
    if (count < 0 || count > limit)
        In.RaiseInvalidValue("The count " + std::to_string(count) + " of " + TableName(Table) +
                             " lies outside 0 to " + std::to_string(limit) + ".");
    return count;
}

int ReadRowNumber(TWordReader& In, int Rows, bool zeroAllowed) {
    const int number = In.ReadInteger();
    // With Rows 3, the numbers 1 to 3 pass, and 0 only if zeroAllowed. The number is returned
    // 1-based as read, so the row index is one less.
    if ((number == 0 && !zeroAllowed) || number < 0 || number > Rows)
        In.RaiseInvalidValue("The number " + std::to_string(number) + " names no row (1 to " +
                             std::to_string(Rows) + ").");
    return number;
}
