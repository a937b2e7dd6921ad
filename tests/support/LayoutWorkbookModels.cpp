/*
 * Fills the shared tables behind MainTables() and the counts of the model passed in, so that both
 * describe the same pile layout. FillFlexibleCap builds on FillLayout3D and then adds nodes,
 * plates, beams and springs. Cells get their values from formulas of row and column, which makes a
 * swapped cell as visible as a lost digit. TableTexts turns a table back into text for comparison.
 */
#include "support/LayoutWorkbookModels.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

namespace {

// A value of row `row` and column `column` with all eight digits in use.
double Odd(int row, int column, double scale = 1.0) {
    // Row and column have different steps, so neighbouring cells differ: row 0, column 0 gives
    // 1.2345678 and row 1, column 2 gives 2.16849051.
    return scale * (1.2345678 + 0.1010101 * column + 0.73190251 * row);
}

void FillReals(TGridTable& table, int row, int first, int last, double scale = 1.0) {
    for (int column = first; column <= last; ++column)
        table.SetFloatValue(column, row, Odd(row, column, scale));
}

const char* const kDesignators[] = {"ALL", "3", "EdgeSet"};

// With no rows the table still keeps one row, which is not written here; the caller's spring count
// of 0 marks it as unused. Only the "3" designator gets a non-zero second and third column.
void FillSprings(TGridTable& springs, int rows, double scale, bool direction) {
    springs.SetRowCount(std::max(rows, 1));
    for (int row = 0; row < rows; ++row) {
        springs.SetStringValue(0, row, kDesignators[row % 3]);
        springs.SetIntValue(1, row, row % 3 == 1 ? 7 : 0);
        springs.SetIntValue(2, row, row % 3 == 1 ? 2 : 0);
        FillReals(springs, row, 3, 5, scale);
        FillReals(springs, row, 6, 8, scale * 1000);
        if (direction)
            springs.SetIntValue(9, row, row % 2);
    }
}

} // namespace

void FillLayout2D(TGroupData& model, int rows, int piles) {
    TMainTables& t = MainTables();
    model.K2D3D = 2;
    model.NPILESG = rows;
    model.KodeNpile = true;
    model.IFA = model.IFAD = model.RFAL = model.KAX = 1;
    t.Pile2DXY->SetRowCount(rows);
    t.PileGroup2D->SetRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        FillReals(*t.Pile2DXY, row, 0, 3);
        TGridTable& g = *t.PileGroup2D;
        g.SetIntValue(0, row, row % 3 + 1);
        g.SetIntValue(1, row, piles);
        // The codes stay within 1 to 4 and shift by one per row: row 0 gets 3, 4, 1 and row 1 gets
        // 4, 1, 2.
        for (int column = 2; column <= 4; ++column)
            g.SetIntValue(column, row, (row + column) % 4 + 1);
        g.SetFloatValue(5, row, Odd(row, 5, 1e6));
        FillReals(g, row, 6, 9);
        g.SetIntValue(10, row, row % 2 + 1);
    }
}

void FillLayout3D(TGroupData& model, int piles) {
    TMainTables& t = MainTables();
    model.K2D3D = 3;
    model.NPILEST = piles;
    model.KodeNpile = true;
    model.IFA = model.IFAD = model.RFAL = model.KAX = model.KTM = 1;
    t.Pile3Dxyzt->SetRowCount(piles);
    t.PileGroup3D->SetRowCount(piles);
    for (int row = 0; row < piles; ++row) {
        FillReals(*t.Pile3Dxyzt, row, 0, 6);
        TGridTable& g = *t.PileGroup3D;
        g.SetIntValue(0, row, row % 3 + 1);
        // This code runs one step ahead of the column before it (1 and 2, 2 and 3, 3 and 1), so
        // the two never agree and an exchange of them shows.
        g.SetIntValue(1, row, (row + 1) % 3 + 1);
        for (int column = 2; column <= 5; ++column)
            g.SetIntValue(column, row, (row + column) % 4 + 1);
        FillReals(g, row, 6, 7, 1e6);
        FillReals(g, row, 8, 12);
        g.SetIntValue(13, row, row % 2 + 1);
    }
}

void FillFlexibleCap(TGroupData& model, const TCapCounts& counts) {
    TMainTables& t = MainTables();
    FillLayout3D(model, counts.Piles);
    model.FLEXCAP = 1;
    constexpr int kWide = 4;

    TGridTable& nodes = *t.NodeCoordinates;
    model.NNODESC = counts.Nodes;
    model.KodeNnodes = counts.Nodes > 0;
    // One row remains even without nodes; NNODESC and KodeNnodes, not the row count, then say that
    // none is in use. Plates and beams follow the same rule.
    nodes.SetRowCount(std::max(counts.Nodes, 1));
    for (int n = 0; n < counts.Nodes; ++n) {
        nodes.SetIntValue(0, n, n + 1);
        nodes.SetFloatValue(1, n, -0.4321);
        nodes.SetFloatValue(2, n, 1.1234567 * (n % kWide));
        nodes.SetFloatValue(3, n, 0.9876543 * (n / kWide));
    }

    TGridTable& plates = *t.PlateConnect;
    model.NPLATES = counts.Plates;
    model.KodeNplate = counts.Plates > 0;
    plates.SetRowCount(std::max(counts.Plates, 1));
    for (int p = 0; p < counts.Plates; ++p) {
        // The last node of each grid row starts no plate, so three plates span four nodes. Plate
        // index 3 starts at node 5 and has corners 5, 6, 10, 9. The node count must reach the
        // highest corner, 12 for six plates.
        const int corner = p / (kWide - 1) * kWide + p % (kWide - 1) + 1;
        plates.SetIntValue(0, p, p + 1);
        plates.SetIntValue(1, p, 1);
        // The corners go around the plate, so the upper pair is listed from right to left.
        const int corners[] = {corner, corner + 1, corner + 1 + kWide, corner + kWide};
        for (int k = 0; k < 4; ++k)
            plates.SetIntValue(2 + k, p, corners[k]);
        FillReals(plates, p, 6, 8, 0.01);
    }

    TGridTable& beams = *t.BeamConnect;
    model.NBEAMS = counts.Beams;
    model.KodeNbeams = counts.Beams > 0;
    beams.SetRowCount(std::max(counts.Beams, 1));
    for (int b = 0; b < counts.Beams; ++b) {
        beams.SetIntValue(0, b, b + 1);
        beams.SetIntValue(1, b, 2);
        beams.SetIntValue(2, b, b + 1);
        // A chain of beams needs one node more than it has beams.
        beams.SetIntValue(3, b, b + 2);
        FillReals(beams, b, 4, 8, 0.01);
        beams.SetFloatValue(9, b, 12.5 * b);
    }

    model.NSPRNODE = counts.NodeSprings;
    model.NSPRPLATE = counts.PlateSprings;
    model.NSPRBEAM = counts.BeamSprings;
    FillSprings(*t.NodalConcSprings, counts.NodeSprings, 100, false);
    FillSprings(*t.DistSpringPlates, counts.PlateSprings, 1, false);
    FillSprings(*t.DistSpringBeams, counts.BeamSprings, 10, true);
}

std::vector<std::vector<std::string>> TableTexts(const TGridTable& table) {
    // Sizing by row count first keeps an entry for each row, even in a table without columns.
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(table.RowCount()));
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column)
            rows[std::size_t(row)].push_back(table.GetStringValue(column, row));
    return rows;
}
