/*
 * Applies the copy, move and shift commands to the rows of the current model and counts what
 * really changed for the status text. Selections hold 1-based numbers, which become 0-based rows
 * on the way to the row functions; those refuse a bad row, and a refused row is not counted. Cap
 * nodes are changed first and the mesh is rebuilt by one AutoFEM after the last of them, since
 * MoveDataNode does not rebuild it. Each result also carries the displacement as its Target.
 */
#include "cap/PlacementEdits.h"

#include "cap/CapCopies.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/MoveLists.h"
#include "cap/PileRows.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

// Load case columns: the nested table of concentrated cap loads and its X,
// the specified-displacements switch and the nested table with its X.
constexpr int kConcentratedLoads = 19;
constexpr int kConcentratedLoadX = 6;
constexpr int kSpecifiedDisplacements = 31;
constexpr int kDisplacementLoads = 32;
constexpr int kDisplacementX = 18;

// Target is the displacement as it was given, for a single step, also when several copies were
// made.
TPlacementResult WithTarget(TPlacementResult result, double x, double y, double z) {
    result.Target = {x, y, z};
    return result;
}

void AddToColumn(TGridTable& table, int col, int firstRow, double value) {
    for (int row = firstRow; row < table.RowCount(); ++row)
        table.SetFloatValue(col, row, table.GetFloatValue(col, row) + value);
}

void ShiftSoil(double x2) {
    TMainTables& t = MainTables();
    TGridTable& layers = *t.NewerSoilLayer;
    // Column 1 is shifted in the first layer only, while column 2 below is shifted in every layer.
    if (layers.RowCount() > 0)
        layers.SetFloatValue(1, 0, layers.GetFloatValue(1, 0) + x2);
    AddToColumn(layers, 2, 0, x2);
    AddToColumn(*t.PYDepth2, 1, 0, x2);
}

void ShiftLoading(double x2) {
    TGridTable& cases = *MainTables().LoadCases;
    for (int row = 0; row < cases.RowCount(); ++row) {
        // The loads are a table nested in a cell of the load case, and a case without one is
        // passed over.
        if (TGridTable* loads = cases.GetDataValue(kConcentratedLoads, row))
            AddToColumn(*loads, kConcentratedLoadX, 0, x2);
        // The displacement table of a case is shifted only while the case's switch is above 0;
        // otherwise its X values stay as stored.
        if (cases.GetIntValue(kSpecifiedDisplacements, row) > 0)
            if (TGridTable* displacements = cases.GetDataValue(kDisplacementLoads, row))
                AddToColumn(*displacements, kDisplacementX, 0, x2);
    }
}

// The 0-based rows of a selection list that address rows of a table.
template <typename TAct>
void ForEachRow(const std::vector<int>& list, int rows, TAct act) {
    // Entries outside 1 to rows are skipped: with 4 rows, entries 1 to 4 reach the action as 0 to
    // 3, and 0 or 5 do not.
    for (int e : list)
        if (e >= 1 && e <= rows)
            act(e - 1);
}

} // namespace

TPlacementResult UpdateCopyData(const TPlacementSelection& selection, double x2, double y2,
                                double z2) {
    int copied = 0;
    // Copies go behind the last row, so the numbers still to come in the selection keep naming the
    // same piles. Once the table is full the remaining copies are refused and the count stays at
    // those made.
    for (int e : selection.Piles)
        copied += CopyAddDataPile(e - 1, x2, y2, z2) ? 1 : 0;
    return WithTarget(PileStatus(copied, "copied"), x2, y2, z2);
}

TPlacementResult UpdateMoveData(const TPlacementSelection& selection, double x2, double y2,
                                double z2) {
    int moved = 0;
    for (int e : selection.Piles)
        moved += MoveDataPile(e - 1, x2, y2, z2) ? 1 : 0;
    return WithTarget(PileStatus(moved, "moved"), x2, y2, z2);
}

TPlacementResult UpdateShiftData(double x2, const TShiftParts& parts) {
    int moved = 0;
    // The soil and loading helpers do not test for a model themselves, so this return must come
    // before them.
    if (!GroupData)
        return WithTarget(PileStatus(0, "moved"), x2, 0.0, 0.0);
    if (parts.Piles)
        for (int row = 0; row < PilePropertyTable().RowCount(); ++row)
            moved += MoveDataPile(row, x2, 0.0, 0.0) ? 1 : 0;
    if (parts.Soil)
        ShiftSoil(x2);
    if (parts.Loading)
        ShiftLoading(x2);
    // Needed for these two parts only: MoveDataPile and MoveDataNode set the mark on their own.
    if (parts.Soil || parts.Loading)
        MainServices().SetDataChanged(true);
    if (parts.Nodes) {
        const int nodes = CapModel().Mesh().nnodes;
        for (int node = 0; node < nodes; ++node)
            MoveDataNode(node, x2, 0.0, 0.0);
        // Once after the loop, not per node, so the mesh is built from the complete set of shifted
        // coordinates.
        CapModel().AutoFEM();
    }
    // Only piles are counted; shifting soil, loading or nodes alone reports 0 moved piles.
    return WithTarget(PileStatus(moved, "moved"), x2, 0.0, 0.0);
}

TPlacementResult UpdateCopySelObjects(const TPlacementSelection& selection, double x1, double y1,
                                      double z1, int n1) {
    int nodes = 0;
    int plates = 0;
    int beams = 0;
    int piles = 0;
    {
        // One batch takes all the cap copies, and the block ends it before the piles are copied,
        // which do not need it.
        TCapCopyBatch batch;
        for (int e : selection.Nodes)
            for (int j = 1; j <= n1; ++j)
                nodes += batch.CopyAddDataNode(e - 1, j * x1, j * y1, j * z1) ? 1 : 0;
        for (int e : selection.Plates)
            for (int j = 1; j <= n1; ++j)
                plates += batch.CopyAddDataElem(e - 1, j * x1, j * y1, j * z1) ? 1 : 0;
        for (int e : selection.Beams)
            for (int j = 1; j <= n1; ++j)
                beams += batch.CopyAddDataBeam(e - 1, j * x1, j * y1, j * z1) ? 1 : 0;
    }
    for (int e : selection.Piles)
        for (int j = 1; j <= n1; ++j)
            piles += CopyAddDataPile(e - 1, j * x1, j * y1, j * z1) ? 1 : 0;
    return WithTarget(SelectionStatus(piles, nodes, plates, beams, "copied"), x1, y1, z1);
}

TPlacementResult UpdateMoveSelObjects(const TPlacementSelection& selection, double x1, double y1,
                                      double z1) {
    int piles = 0;
    for (int e : selection.Piles)
        piles += MoveDataPile(e - 1, x1, y1, z1) ? 1 : 0;
    const TCapMesh& mesh = CapModel().Mesh();
    // Worked out from the mesh before any node moves, so the choice of what can move whole rests
    // on one unchanged state.
    const TMoveLists lists = CheckMoveDataNodes(mesh, selection);
    int nodes = 0;
    ForEachRow(selection.Nodes, mesh.nnodes,
               [&](int node) { nodes += MoveDataNode(node, x1, y1, z1) ? 1 : 0; });
    for (const TMoveLists::TNodeMove& move : lists.Index)
        if (!move.Selected)
            nodes += MoveDataNode(move.Node, x1, y1, z1) ? 1 : 0;
    int plates = 0;
    // Nothing moves here: the plates, and then the beams, are only counted, since they follow
    // their nodes.
    ForEachRow(selection.Plates, mesh.nelemns,
               [&](int plate) { plates += lists.PlateMoves(mesh, plate) ? 1 : 0; });
    int beams = 0;
    ForEachRow(selection.Beams, mesh.ntbeams,
               [&](int beam) { beams += lists.BeamMoves(mesh, beam) ? 1 : 0; });
    // Stands after the counts, which still read the mesh the lists were made for. When no node
    // moved, the mesh is left as it is.
    if (nodes > 0)
        CapModel().AutoFEM();
    return WithTarget(SelectionStatus(piles, nodes, plates, beams, "moved"), x1, y1, z1);
}
