// The named-sets window of the 3D view and the highlighting by rule.

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/SetMarking.h"

#include <algorithm>
#include <span>

namespace {

// The values that callers pass as ni. A highlight method with no branch for a value leaves the
// marks as they were, unless np is -1 or 0.
enum THighlightRule { kBySection = 1, kByLDCurve = 2, kByTRCurve = 3, kBySet = 4 };

// np -1 highlights all and 0 none, whatever the rule; true when np was one
// of them.
bool AllOrNone(std::span<int> entries, int np) {
    // For an np such as 5 the entries stay untouched and the caller applies its rule.
    if (np != -1 && np != 0)
        return false;
    // An np of -1 writes 1 to every entry and an np of 0 writes 0, which clears earlier marks.
    std::fill(entries.begin(), entries.end(), np == -1 ? 1 : 0);
    return true;
}

} // namespace

// Creates the window on first use, or again once it has gone, and otherwise reuses it. If creation
// fails it returns without showing anything.
void TDlg3DView::DefineSets(int settype) {
    if (!DefineSetsExists || !fDefineSets.Exists()) {
        if (!fDefineSets.Create())
            return;
        DefineSetsExists = true;
    }
    IDialogWindow& window = *fDefineSets.Window();
    // The kind of set is written before Show, so the window already has it when it appears.
    window.SetField("settype", settype);
    window.Show();
}

void TDlg3DView::HighlightPiles(int ni, int np) {
    const std::span<int> entries = Entries(Selection.highlightedpile, GetNumberPile());
    if (AllOrNone(entries, np))
        return;
    // np counts from 1 and the property index from 0, hence the + 1: np 3 marks the piles whose
    // index is 2.
    if (ni == kBySection)
        MarkWhere(entries, [this, np](int i) { return GetPropertyIndex(i) + 1 == np; });
    else if (ni == kByLDCurve)
        MarkWhere(entries, [this, np](int i) { return GetPropertyLDCurve(i) + 1 == np; });
    else if (ni == kByTRCurve)
        MarkWhere(entries, [this, np](int i) { return GetPropertyTRCurve(i) + 1 == np; });
    else if (ni == kBySet)
        MarkPileSet(entries, *MainTables().PIleSets2, np);
}

void TDlg3DView::HighlightElemns(int ni, int np) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> entries = Entries(Selection.highlightedFEMelem, mesh.nelemns);
    if (AllOrNone(entries, np))
        return;
    if (ni == kBySection)
        MarkBySection(entries, mesh.ElemMater, np);
    else if (ni == kBySet)
        MarkMeshSet(entries, *MainTables().ElemSets2, np, mesh.ElemIndex, mesh.nelemns);
}

void TDlg3DView::HighlightNodes(int ni, int np) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> entries = Entries(Selection.highlightedFEMnode, mesh.nnodes);
    if (AllOrNone(entries, np))
        return;
    // Sets are the only rule for nodes: with np 3 and kBySection nothing is marked or cleared.
    if (ni == kBySet)
        MarkMeshSet(entries, *MainTables().NOdeSets2, np, mesh.NodeIndex, mesh.nnodes);
}

void TDlg3DView::HighlightBeams(int ni, int np) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> entries = Entries(Selection.highlightedFEMbeam, mesh.ntbeams);
    if (AllOrNone(entries, np))
        return;
    if (ni == kBySection)
        MarkBySection(entries, mesh.BeamsSect, np);
    else if (ni == kBySet)
        MarkMeshSet(entries, *MainTables().BeamSets2, np, mesh.BeamsIndex, mesh.ntbeams);
}
