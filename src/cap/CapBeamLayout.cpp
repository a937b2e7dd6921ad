/*
 * Turns the pile layout of a cap into beam rows. The beams are first gathered in a plain list,
 * either from the pile grid or from the typed pairs, and the tables are written only once that
 * list has passed its checks. CommitBeamLayout wraps this for the dialog: it stores the choices,
 * runs the layout and compares the tables before and after. The section list built here translates
 * between section numbers and dialog items.
 */
#include "cap/CapBeamLayout.h"

#include "cap/PileGrid.h"
#include "model/GrpData.h"
#include "model/PileHeads.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>
#include <array>

namespace {

// Sections: the name and "Linear or Nonlinear".
constexpr int kSectionName = 2;
constexpr int kSectionNonlinear = 44;
constexpr int kHeadY = 1;
constexpr int kHeadZ = 2;

// Ends are kept as rows here and as 1-based pile numbers in GridBeamConnect, so pile 5 is row 4.
// The conversion is made where that table is read or written.
struct TBeam {
    int Start;   // 0-based pile rows
    int End;
    int Section;
};

// Appends a beam between each two piles that follow one another on one grid
// line; pileAt(k) is the pile at the line's k-th crossing, or -1.
template <class TPileAt>
void LineBeams(int crossings, TPileAt pileAt, int section, std::vector<TBeam>& beams) {
    int previous = -1;
    for (int k = 0; k < crossings; ++k) {
        const int q = pileAt(k);
        // An empty crossing is stepped over without forgetting the last pile, so the beam spans
        // the gap: crossings 2, -1, 5, 7 give the beams 2-5 and 5-7. A line with one pile gives
        // none.
        if (q < 0)
            continue;
        if (previous >= 0)
            beams.push_back({previous, q, section});
        previous = q;
    }
}

// The beams between neighbouring piles on the grid lines: constant Y first.
std::vector<TBeam> AutomaticBeams(const TPileGrid& grid, int section) {
    // A full grid of 2 Y lines by 3 Z lines gives 2 x 2 beams along constant Y and then 3 x 1
    // along constant Z, 7 in all. The order of this list becomes the row order of both tables.
    std::vector<TBeam> beams;
    const int ny = grid.NCoordsY();
    const int nz = grid.NCoordsZ();
    for (int iy = 0; iy < ny; ++iy)
        LineBeams(nz, [&](int iz) { return grid.Code[iy][iz]; }, section, beams);
    for (int iz = 0; iz < nz; ++iz)
        LineBeams(ny, [&](int iy) { return grid.Code[iy][iz]; }, section, beams);
    return beams;
}

void WriteDefinition(TGridTable& definition, const std::vector<TBeam>& beams,
                     const TGridTable& heads) {
    definition.SetRowCount(static_cast<int>(beams.size()));
    for (int row = 0; row < definition.RowCount(); ++row) {
        const TBeam& b = beams[row];
        // Both ends get X = 0; the X of the pile heads is not read. Start and End must be valid
        // rows of heads, which the callers ensure before the list gets here.
        const std::array<double, 6> cells{0.0,
                                          heads.GetFloatValue(kHeadY, b.Start),
                                          heads.GetFloatValue(kHeadZ, b.Start),
                                          0.0,
                                          heads.GetFloatValue(kHeadY, b.End),
                                          heads.GetFloatValue(kHeadZ, b.End)};
        for (int col = 0; col < 6; ++col)
            definition.SetFloatValue(col, row, cells[col]);
        definition.SetIntValue(6, row, b.Section);
    }
}

// The cells of the two tables, row by row.
std::vector<double> LayoutCells(const TGridTable& definition, const TGridTable& connect) {
    // The row counts go first so that cells of one table cannot pass for cells of the other: 3
    // definition rows give 21 cells, and so do 7 connection rows.
    std::vector<double> cells{double(definition.RowCount()), double(connect.RowCount())};
    for (int row = 0; row < definition.RowCount(); ++row) {
        for (int col = 0; col < 6; ++col)
            cells.push_back(definition.GetFloatValue(col, row));
        cells.push_back(definition.GetIntValue(6, row));
    }
    for (int row = 0; row < connect.RowCount(); ++row)
        for (int col = 0; col < 3; ++col)
            cells.push_back(connect.GetIntValue(col, row));
    return cells;
}

std::string TooManyBeams(size_t beams) {
    return "The beam layout needs " + std::to_string(beams) + " beams; at most " +
           std::to_string(MaxCapBeamRows) + " are allowed";
}

} // namespace

int TBeamSectionList::Selected(int NBSection) const {
    // Item is indexed by the 1-based section number less one, so 0 and numbers past the table must
    // be caught first.
    if (NBSection <= 0 || NBSection > static_cast<int>(Item.size()))
        return 0;
    const int item = Item[NBSection - 1];
    return item < 0 ? 0 : item;
}

TBeamSectionList BeamSectionList(const TGridTable& sections) {
    TBeamSectionList list;
    list.Item.assign(sections.RowCount(), -1);
    for (int row = 0; row < sections.RowCount(); ++row) {
        if (sections.GetIntValue(kSectionNonlinear, row) != 0)
            continue;
        // The item number is taken before the section is added, while nsec() still equals its
        // position. With elastic, nonlinear and elastic sections, Item becomes 0, -1, 1 and Index
        // 1, 3, so Selected(3) gives 1 and Selected(2) falls back to 0.
        list.Item[row] = list.nsec();
        list.Index.push_back(row + 1);
        list.Texts.push_back("Section " + std::to_string(row + 1) + "," +
                             sections.GetStringValue(kSectionName, row));
    }
    // Texts then has one item while Index stays empty, so a caller must look at nsec() before
    // using Index.
    if (list.Index.empty())
        list.Texts.push_back("Section 0");
    return list;
}

std::string ComputeBeamsLayout(const TGroupData& Model, const TPileGrid& grid,
                               const TGridTable& heads, int piles, TGridTable& BeamDefinition,
                               TGridTable& GridBeamConnect) {
    if (Model.GBNumber != 0)
        return {};
    std::vector<TBeam> beams;
    if (Model.GBAuto == 0) {
        beams = AutomaticBeams(grid, Model.NBSection);
    } else {
        // A pile counts only if it also has a head row: 12 piles with 10 head rows leave 1 to 10
        // usable.
        const int usable = std::min(piles, heads.RowCount());
        for (int row = 0; row < GridBeamConnect.RowCount(); ++row) {
            const int s = GridBeamConnect.GetIntValue(0, row);
            const int e = GridBeamConnect.GetIntValue(1, row);
            // Every row is checked before anything is written. The message names the start pile if
            // that one is wrong, otherwise the end pile.
            if (s < 1 || s > usable || e < 1 || e > usable)
                return "Beam connectivity row " + std::to_string(row + 1) +
                       ": pile " + std::to_string(s < 1 || s > usable ? s : e) +
                       " is not a pile of the model (1 to " + std::to_string(usable) + ")";
            beams.push_back({s - 1, e - 1, GridBeamConnect.GetIntValue(2, row)});
        }
    }
    // This is the last point at which the layout can be refused; from here on the tables are
    // overwritten.
    if (beams.size() > static_cast<size_t>(MaxCapBeamRows))
        return TooManyBeams(beams.size());
    WriteDefinition(BeamDefinition, beams, heads);
    // Manual pairs are the source and stay untouched. An automatic layout is written back as
    // pairs, so switching to manual afterwards starts from these beams.
    if (Model.GBAuto == 0) {
        GridBeamConnect.SetRowCount(static_cast<int>(beams.size()));
        for (int row = 0; row < GridBeamConnect.RowCount(); ++row) {
            GridBeamConnect.SetIntValue(0, row, beams[row].Start + 1);
            GridBeamConnect.SetIntValue(1, row, beams[row].End + 1);
            GridBeamConnect.SetIntValue(2, row, beams[row].Section);
        }
    }
    return {};
}

std::string CommitBeamLayout(TGroupData& Model, int GBNumber, int GBAuto, int NBSection,
                             bool& changed) {
    // Compared before the assignments below, which must in turn come before the layout because
    // ComputeBeamsLayout reads the choices from Model.
    changed = Model.GBNumber != GBNumber || Model.GBAuto != GBAuto || Model.NBSection != NBSection;
    Model.GBNumber = GBNumber;
    Model.GBAuto = GBAuto;
    Model.NBSection = NBSection;
    const TMainTables& t = MainTables();
    // Cells are compared by value, so a layout that comes out the same as before does not count as
    // a change.
    const std::vector<double> before = LayoutCells(*t.BeamDefinition, *t.GridBeamConnect);
    const std::string refusal = ComputeBeamsLayout(Model, ComputePileGridsYZ(), *t.Pile3Dxyzt,
                                                   GetNumberPile(), *t.BeamDefinition,
                                                   *t.GridBeamConnect);
    changed = changed || before != LayoutCells(*t.BeamDefinition, *t.GridBeamConnect);
    // After a refusal the new choices remain stored in the model, and changed then reflects the
    // choices alone.
    return refusal;
}
