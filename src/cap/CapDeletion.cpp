/*
 * Deletes piles and cap objects by table row, and words the question asked before and the status
 * line shown after. DeleteObjects drives it: it takes the row counts, deletes piles, plates, beams
 * and nodes as the command asks, stores the new counts in GroupData, has the mesh rebuilt at most
 * once and returns the difference in rows. Whether a node may go is read from the mesh handed in,
 * which is not refreshed between these steps. RedrawAfterDeletion is a separate step for the
 * caller, as DeleteObjects is given no view.
 */
#include "cap/CapDeletion.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/SetKinds.h"
#include "cap/ViewSelection.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <utility>

namespace {

bool TwoD() {
    return GroupData->K2D3D == 2;
}

TGridTable& PileTable() {
    return TwoD() ? *MainTables().PileGroup2D : *MainTables().PileGroup3D;
}

// Takes 1-based positions in ascending order and removes from the back, so that a removal shifts
// only rows already dealt with. For {2, 5} it removes row 4, then row 1; the other way round, the
// old row 4 would have become row 3 before its turn.
void DeleteFromLast(const std::vector<int>& positions, void (*remove)(int)) {
    for (auto entry = positions.rbegin(); entry != positions.rend(); ++entry)
        remove(*entry - 1);
}

// The index is checked against nnodes before the per-node arrays are read; an index outside the
// mesh gives false, so DeleteFEMNode leaves that row alone.
bool NodeUnused(const TCapMesh& mesh, int index) {
    return index >= 0 && index < mesh.nnodes && mesh.NodeElemNumber[index] == 0 &&
           mesh.NodeBeamNumber[index] == 0;
}

void CountPiles() {
    if (TwoD())
        GroupData->NPILESG = MainTables().PileGroup2D->RowCount();
    else
        GroupData->NPILEST = MainTables().PileGroup3D->RowCount();
}

// The flag is set with the count, even when no row is left; AddStart in CapLookups.cpp reads it to
// choose the row it starts from.
void CountNodes() {
    GroupData->NNODESC = MainTables().NodeCoordinates->RowCount();
    GroupData->KodeNnodes = true;
}

void CountPlates() {
    GroupData->NPLATES = MainTables().PlateConnect->RowCount();
    GroupData->KodeNplate = true;
}

void CountBeams() {
    GroupData->NBEAMS = MainTables().BeamConnect->RowCount();
    GroupData->KodeNbeams = true;
}

TDeletionCounts RowCounts() {
    const TMainTables& t = MainTables();
    // The values follow the field order of TDeletionCounts: piles, nodes, plates, beams. All are
    // int, so a swapped pair would still compile.
    return {PileTable().RowCount(), t.NodeCoordinates->RowCount(), t.PlateConnect->RowCount(),
            t.BeamConnect->RowCount()};
}

void DeleteNodes(const TCapMesh& mesh, const std::vector<int>& positions) {
    for (auto entry = positions.rbegin(); entry != positions.rend(); ++entry)
        DeleteFEMNode(mesh, *entry - 1);
}

void DeleteUnconnectedNodes(const TCapMesh& mesh) {
    // Going down keeps mesh index and table row in step: a deletion moves up only the later rows,
    // which have been visited already.
    for (int index = mesh.nnodes - 1; index >= 0; --index)
        DeleteFEMNode(mesh, index);
}

// What names by number a pile from `first` to `last` (1-based), which the
// deletion moves or removes.
std::vector<std::string> RenumberedPileReferences(int first, int last) {
    auto renumbered = [&](int pile) { return pile >= first && pile <= last; };
    std::vector<std::string> lines;
    const TGridTable& sets = SetTable(0);
    // Row 0 is the set of all piles.
    for (int row = 1; row < sets.RowCount(); ++row) {
        // Column 0 holds the pile numbers. The first match ends the search, so a set is listed
        // once however many of its piles are affected.
        const TGridTable& members = *sets.GetDataValue(SetColumn::Members, row);
        for (int m = 0; m < members.RowCount(); ++m)
            if (renumbered(members.GetIntValue(0, m))) {
                lines.push_back("Pile set " + std::to_string(row + 1) + " (" +
                                sets.GetStringValue(SetColumn::Name, row) + ")");
                break;
            }
    }
    if (GroupData->FLEXCAP > 0) {
        const TGridTable& beams = *MainTables().GridBeamConnect;
        for (int row = 0; row < beams.RowCount(); ++row)
            if (renumbered(beams.GetIntValue(0, row)) || renumbered(beams.GetIntValue(1, row)))
                lines.push_back("Beam between pile heads " + std::to_string(row + 1));
    }
    return lines;
}

const char* Question(TDeletion what) {
    switch (what) {
    case TDeletion::Piles:
        return "Click OK if you want to proceed with pile(s) deletion";
    case TDeletion::Nodes:
        return "Click OK if you want to proceed with deletion of selected Nodes\r"
               "Note that only unconnected nodes can be deleted";
    case TDeletion::UnconnectedNodes:
        return "Click OK if you want to proceed with deletion of Unconnected Nodes";
    case TDeletion::Plates:
        return "Click OK if you want to proceed with deletion of selected Plates";
    case TDeletion::Beams:
        return "Click OK if you want to proceed with deletion of selected Beams";
    // Leaves the switch for the text after it, which also serves a value without a case.
    case TDeletion::AllSelected:
        break;
    }
    return "Click OK if you want to proceed with deletion of all elements selected";
}

} // namespace

void DeleteDataPile(int index) {
    TMainTables& t = MainTables();
    TGridTable& group = TwoD() ? *t.PileGroup2D : *t.PileGroup3D;
    TGridTable& heads = TwoD() ? *t.Pile2DXY : *t.Pile3Dxyzt;
    // The group table decides whether the pile exists; the heads table may be shorter, so its row
    // is checked separately.
    if (index < 0 || index >= group.RowCount())
        return;
    group.DeleteRowGroup(index);
    if (index < heads.RowCount())
        heads.DeleteRowGroup(index);
}

void DeleteFEMNode(const TCapMesh& mesh, int index) {
    TGridTable& nodes = *MainTables().NodeCoordinates;
    if (NodeUnused(mesh, index) && index < nodes.RowCount())
        nodes.DeleteRowGroup(index);
}

void DeleteFEMElem(int index) {
    TGridTable& plates = *MainTables().PlateConnect;
    if (index >= 0 && index < plates.RowCount())
        plates.DeleteRowGroup(index);
}

void DeleteFEMBeam(int index) {
    TGridTable& beams = *MainTables().BeamConnect;
    if (index >= 0 && index < beams.RowCount())
        beams.DeleteRowGroup(index);
}

std::string DeletionQuestion(TDeletion what, const TDeletionSelection& selection) {
    std::string text = Question(what);
    const bool piles = what == TDeletion::Piles || what == TDeletion::AllSelected;
    if (!GroupData || !piles || selection.Piles.empty())
        return text;
    // The list ascends, so its front is the lowest pile deleted. With 10 piles and {4, 7}
    // selected, references to piles 4 to 10 are listed.
    return text + RenumberedPilesNote(selection.Piles.front());
}

std::string RenumberedPilesNote(int firstPile) {
    if (!GroupData)
        return {};
    const std::vector<std::string> lines =
        RenumberedPileReferences(firstPile, PileTable().RowCount());
    if (lines.empty())
        return {};
    std::string text = "\r\rThese name piles by number and will name other piles after the deletion:";
    for (const std::string& line : lines)
        text += "\r" + line;
    return text;
}

TDeletionCounts DeleteObjects(TDeletion what, const TCapMesh& mesh,
                              const TDeletionSelection& selection) {
    if (!GroupData)
        return {};
    // Counting rows rather than selected entries keeps nodes that stayed and positions out of
    // range from being reported as deleted.
    const TDeletionCounts before = RowCounts();
    const bool all = what == TDeletion::AllSelected;
    bool cap = false;
    if ((what == TDeletion::Piles || all) && !selection.Piles.empty()) {
        DeleteFromLast(selection.Piles, DeleteDataPile);
        CountPiles();
    }
    if ((what == TDeletion::Plates || all) && !selection.Plates.empty()) {
        DeleteFromLast(selection.Plates, DeleteFEMElem);
        CountPlates();
        cap = true;
    }
    if ((what == TDeletion::Beams || all) && !selection.Beams.empty()) {
        DeleteFromLast(selection.Beams, DeleteFEMBeam);
        CountBeams();
        cap = true;
    }
    // Nodes are still judged by the old mesh: one whose last plate was deleted just above has a
    // NodeElemNumber above 0 there and stays.
    if ((what == TDeletion::Nodes || all) && !selection.Nodes.empty()) {
        DeleteNodes(mesh, selection.Nodes);
        CountNodes();
        cap = true;
    }
    // Needs no selection, as it tries every node of the mesh, and is not part of AllSelected.
    if (what == TDeletion::UnconnectedNodes) {
        DeleteUnconnectedNodes(mesh);
        CountNodes();
        cap = true;
    }
    // Deleting piles alone leaves cap false and the mesh as it is.
    if (cap)
        CapModel().AutoFEM();
    MainServices().SetDataChanged(true);
    const TDeletionCounts after = RowCounts();
    return {before.Piles - after.Piles, before.Nodes - after.Nodes, before.Plates - after.Plates,
            before.Beams - after.Beams};
}

std::string DeletionStatusText(const TDeletionCounts& deleted) {
    const std::pair<int, const char*> kinds[] = {{deleted.Piles, "pile"},
                                                 {deleted.Plates, "plate"},
                                                 {deleted.Beams, "beam"},
                                                 {deleted.Nodes, "node"}};
    std::string text;
    for (const auto& [count, kind] : kinds) {
        // Kinds with nothing deleted are left out: 2 piles, 0 plates, 1 beam and 0 nodes give "2
        // piles, 1 beam deleted".
        if (count <= 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::to_string(count) + " " + kind + (count == 1 ? "" : "s");
    }
    return text.empty() ? "Nothing deleted" : text + " deleted";
}

void RedrawAfterDeletion(TViewSelection& selection) {
    ISelectionView& view = selection.View();
    view.GetCapDims();
    view.GetMaxDims();
    selection.ClearMarks();
    view.ReDrawResetSelectPile();
}
