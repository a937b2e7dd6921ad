/*
 * Reads cells of the section and pile property tables for the view, turning 1-based section
 * numbers into 0-based rows. The section readers check the number with Holds first, so a bad one
 * gives 0 or nullptr instead of a table access.
 */
#include "view3d/SectionCells.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

namespace SectionCells {

namespace {
// PileType: the nested segments.
constexpr int kTypeSections = 0;
} // namespace

bool Holds(int n) {
    return n >= 1 && n <= MainTables().Sections->RowCount();
}

double Float(int column, int n) {
    if (!Holds(n))
        return 0.0;
    return GroupData->AdjustDim(MainTables().Sections->GetFloatValue(column, n - 1));
}

int Int(int column, int n) {
    return Holds(n) ? MainTables().Sections->GetIntValue(column, n - 1) : 0;
}

double BottomEnd(int column, int n) {
    // A tapered section's bottom diameter, for example, comes from column 3 + 18 = 21.
    return Int(kTapered, n) > 0 ? Float(column + kBottomEndOffset, n) : Float(column, n);
}

const TGridTable* NonlinearRecord(int n) {
    if (!Holds(n))
        return nullptr;
    const TGridTable* record = MainTables().Sections->GetDataValue(kNonlinearRecord, n - 1);
    return record && record->RowCount() > 0 ? record : nullptr;
}

const TGridTable* Segments(int property) {
    const TGridTable& types = *MainTables().PileType;
    if (property < 0 || property >= types.RowCount())
        return nullptr;
    return types.GetDataValue(kTypeSections, property);
}

} // namespace SectionCells
