/*
 * Reads one row of the pile-head tables into the fields of the results window and supplies the
 * captions that go with them. Values and captions are matched by position alone: 0 to 5 are
 * displacements and rotations, 6 to 11 forces and moments, so a change of order in one needs the
 * same change in the other.
 */
#include "view3d/PileHeadValues.h"

#include "tables/MainTables.h"
#include "tables/Table.h"

namespace {

// Testing the cell first keeps a missing value distinct from a stored zero.
std::optional<double> Cell(const TGridTable& table, int column, int row) {
    if (!table.CellExists(column, row))
        return std::nullopt;
    return table.GetFloatValue(column, row);
}

// The positions of the 2-D table columns 0 to 2 among the three fields of
// a group: x and y of the first group, z of the second.
constexpr int k2DFirst[] = {0, 1};
// Added to the group's start, this gives field 5 (rotation z) or field 11 (moment z).
constexpr int k2DRotation = 5;

// Six fields from one table: columns 0 to 5, or the 2-D columns 0 to 2.
void FillSix(TTopFields& fields, int first, const TGridTable& table, int row, bool twoD) {
    if (!twoD) {
        for (int c = 0; c < 6; ++c)
            fields[static_cast<std::size_t>(first + c)] = Cell(table, c, row);
        return;
    }
    for (int c : k2DFirst)
        fields[static_cast<std::size_t>(first + c)] = Cell(table, c, row);
    fields[static_cast<std::size_t>(first + k2DRotation)] = Cell(table, 2, row);
}

} // namespace

// Both groups are read from tables of the same axes, chosen by the global flag.
TTopFields PileHeadValues(const TMainTables& tables, int row, bool global, bool twoD) {
    TTopFields fields;
    if (row < 0)
        return fields;
    FillSix(fields, 0, global ? *tables.PileDispGlobal : *tables.PileDispl, row, twoD);
    FillSix(fields, 6, global ? *tables.PIleForcesGlobal : *tables.PileForces, row, twoD);
    return fields;
}

std::optional<std::array<double, 3>> PileHeadCoordinates(const TMainTables& tables, int row,
                                                          bool twoD) {
    const TGridTable& table = twoD ? *tables.Pile2DXY : *tables.Pile3Dxyzt;
    const int columns = twoD ? 2 : 3;
    // The last column needed decides whether the row is held: 1 for a 2-D model, 2 otherwise.
    if (row < 0 || !table.CellExists(columns - 1, row))
        return std::nullopt;
    std::array<double, 3> point{};
    for (int c = 0; c < columns; ++c)
        point[static_cast<std::size_t>(c)] = table.GetFloatValue(c, row);
    return point;
}

TTopCaptions TopCaptions(TTopResultsView view) {
    if (view == TTopResultsView::LocalAxes)
        return {{"Displacement x", "Displacement y", "Displacement z", "Rotation x", "Rotation y",
                 "Rotation z", "Axial Force", "Shear y", "Shear z", "Moment x", "Moment y",
                 "Moment z"},
                "Pile Top Displacements",
                "Pile Top Reactions"};
    const std::array<std::string, 12> global = {
        "Displacement X", "Displacement Y", "Displacement Z", "Rotation X", "Rotation Y",
        "Rotation Z",     "Force X",        "Force Y",        "Force Z",    "Moment X",
        "Moment Y",       "Moment Z"};
    if (view == TTopResultsView::GlobalAxes)
        return {global, "Pile Top Displacements", "Pile Top Reactions"};
    // The cap shares the global captions of the fields; only the two group titles differ.
    return {global, "Pile Cap Displacements", "Applied Forces in Pile Cap"};
}
