/*
 * Answers count questions from the global model and the main tables, passing row numbers through a
 * bounds check so that an index outside a table gives 0.
 */
#include "model/PileCounts.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/MainTables.h"

namespace {

// PileType.
constexpr int kIncrements = 1;
// The layout tables.
constexpr int kPileProperty = 2;

int IntOrZero(const TGridTable& table, int column, int row) {
    return row >= 0 && row < table.RowCount() ? table.GetIntValue(column, row) : 0;
}

bool Is2D() {
    return GroupData && GroupData->K2D3D == 2;
}

} // namespace

bool GetCasePush(int icase) {
    return IntOrZero(*MainTables().LoadCases, CaseCol::PushOverKode, icase) > 0;
}

int GetNumberPush(int icase) {
    // This direct read is in range because GetCasePush has already checked the row.
    return GetCasePush(icase) ? MainTables().LoadCases->GetIntValue(CaseCol::PushOverNumber, icase)
                              : 0;
}

int GetNpiles() {
    if (!GroupData)
        return 0;
    return Is2D() ? GroupData->NPILESG : GroupData->NPILEST;
}

int GetNdof() {
    return Is2D() ? 3 : 6;
}

int GetPileProp(int i) {
    if (!GroupData)
        return 0;
    const TGridTable& layout = Is2D() ? *MainTables().PileGroup2D : *MainTables().PileGroup3D;
    return IntOrZero(layout, kPileProperty, i - 1);
}

int GetPileNincr(int i) {
    // A missing pile has property 0, which becomes row -1 and gives 0; property 3 is looked up in
    // row 2.
    return IntOrZero(*MainTables().PileType, kIncrements, GetPileProp(i) - 1);
}

int GetNincr(int ipile) {
    return GetPileNincr(ipile);
}
