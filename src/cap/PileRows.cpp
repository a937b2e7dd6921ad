/*
 * Moves and copies whole rows: pile heads, piles with their properties, and cap nodes. Row indices
 * are 0-based, and each operation tests its index and the model first, returning false before it
 * changes a table. A successful one marks the model changed, but redrawing and rebuilding the mesh
 * are left to the caller.
 */
#include "cap/PileRows.h"

#include "model/GrpData.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"

#include <limits>

namespace {

bool TwoD() {
    return GroupData && GroupData->K2D3D == 2;
}

TGridTable& HeadTable() {
    return TwoD() ? *MainTables().Pile2DXY : *MainTables().Pile3Dxyzt;
}

// The columns a copy takes from its source, by kind, and the number of head
// coordinates it displaces.
struct TPileColumns {
    // Each First and Last pair is an inclusive column range. The property table holds integers,
    // then reals, then integers again, and each range is copied with the accessor of its own type.
    int IntsFirst, IntsLast;
    int FloatsFirst, FloatsLast;
    int IntsAfterFirst, IntsAfterLast;
    int Coordinates;
    int HeadsLast;
};
// In 3-D, for instance, columns 0 to 5 are copied as integers, 6 to 12 as reals and 13 to 15 as
// integers; head columns 0 to 2 are displaced and 3 to 6 copied unchanged.
constexpr TPileColumns kColumns3D{0, 5, 6, 12, 13, 15, 3, 6};
constexpr TPileColumns kColumns2D{0, 4, 5, 9, 10, 10, 2, 3};

void CopyInts(TGridTable& table, int first, int last, int from, int to) {
    for (int col = first; col <= last; ++col)
        table.SetIntValue(col, to, table.GetIntValue(col, from));
}

void CopyFloats(TGridTable& table, int first, int last, int from, int to) {
    for (int col = first; col <= last; ++col)
        table.SetFloatValue(col, to, table.GetFloatValue(col, from));
}

// Called after rows were added, with a model present. KodeNpile can only be switched on here, not
// off.
void CountPiles() {
    const int rows = PilePropertyTable().RowCount();
    (TwoD() ? GroupData->NPILESG : GroupData->NPILEST) = rows;
    GroupData->KodeNpile = GroupData->KodeNpile || rows > 0;
}

} // namespace

TGridTable& PilePropertyTable() {
    return TwoD() ? *MainTables().PileGroup2D : *MainTables().PileGroup3D;
}

// Works in long long and can be negative when a table holds more than MaxRows, so callers compare
// with the number of rows they need and not with 0.
long long RowsFree(const TGridTable& table) {
    if (table.MaxRows() <= 0)
        return std::numeric_limits<int>::max();
    return static_cast<long long>(table.MaxRows()) - table.RowCount();
}

long long PileRowsFree() {
    return RowsFree(PilePropertyTable());
}

bool MoveDataPile(int index, double x2, double y2, double z2) {
    TGridTable& heads = HeadTable();
    if (!GroupData || index < 0 || index >= heads.RowCount())
        return false;
    const double shift[3] = {x2, y2, z2};
    // Stops at two columns in 2-D because the third column of Pile2DXY is not Z but the batter
    // angle, which a displacement must not alter.
    for (int col = 0; col < (TwoD() ? 2 : 3); ++col)
        heads.SetFloatValue(col, index, heads.GetFloatValue(col, index) + shift[col]);
    MainServices().SetDataChanged(true);
    return true;
}

bool CopyAddDataPile(int index, double x2, double y2, double z2) {
    if (!GroupData)
        return false;
    TGridTable& piles = PilePropertyTable();
    TGridTable& heads = HeadTable();
    // All conditions are settled before the tables grow, so both get the new row or neither does.
    if (index < 0 || index >= piles.RowCount() || index >= heads.RowCount() || PileRowsFree() < 1)
        return false;
    const TPileColumns& c = TwoD() ? kColumns2D : kColumns3D;
    const int row = piles.RowCount();
    piles.SetRowCount(row + 1);
    heads.SetRowCount(row + 1);
    CopyInts(piles, c.IntsFirst, c.IntsLast, index, row);
    CopyFloats(piles, c.FloatsFirst, c.FloatsLast, index, row);
    CopyInts(piles, c.IntsAfterFirst, c.IntsAfterLast, index, row);
    const double shift[3] = {x2, y2, z2};
    for (int col = 0; col < c.Coordinates; ++col)
        heads.SetFloatValue(col, row, heads.GetFloatValue(col, index) + shift[col]);
    CopyFloats(heads, c.Coordinates, c.HeadsLast, index, row);
    CountPiles();
    MainServices().SetDataChanged(true);
    return true;
}

bool MoveDataNode(int index, double x2, double y2, double z2) {
    TGridTable& nodes = *MainTables().NodeCoordinates;
    if (!GroupData || index < 0 || index >= nodes.RowCount())
        return false;
    const double shift[3] = {x2, y2, z2};
    // Coordinates start at column 1 in the node table, against column 0 in the head tables.
    for (int k = 0; k < 3; ++k)
        nodes.SetFloatValue(k + 1, index, nodes.GetFloatValue(k + 1, index) + shift[k]);
    MainServices().SetDataChanged(true);
    return true;
}
