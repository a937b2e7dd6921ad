// The named-sets window of the 3D view and the highlighting by rule.

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/NumberIndex.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"

#include <algorithm>
#include <functional>
#include <span>

namespace {

enum THighlightRule { kBySection = 1, kBySet = 4 };

// Entries 0 to n - 1 of a kind's highlight array (as many as it holds).
std::span<int> Entries(std::vector<int>& flags, int n) {
    return std::span<int>(flags).first(std::min(flags.size(), static_cast<std::size_t>(std::max(n, 0))));
}

// np -1 highlights all and 0 none, whatever the rule; true when np was one
// of them.
bool AllOrNone(std::span<int> entries, int np) {
    if (np != -1 && np != 0)
        return false;
    std::fill(entries.begin(), entries.end(), np == -1 ? 1 : 0);
    return true;
}

// Set np of the set table; indexOf turns a member into its entry (-1 for a
// member that names no object).
void MarkSet(std::span<int> entries, TGridTable& sets, int np,
             const std::function<int(int member)>& indexOf) {
    if (np == 1) {
        std::fill(entries.begin(), entries.end(), 1);
        return;
    }
    std::fill(entries.begin(), entries.end(), 0);
    if (np < 1 || sets.RowCount() < np)
        return;
    const TGridTable& members = *sets.GetDataValue(2, np - 1);
    for (int row = 0; row < members.RowCount(); ++row) {
        const int index = indexOf(members.GetIntValue(0, row));
        if (index >= 0 && index < static_cast<int>(entries.size()))
            entries[static_cast<std::size_t>(index)] = 1;
    }
}

// The mesh entries of set np: members are node, plate or beam numbers.
void MarkMeshSet(std::span<int> entries, TGridTable& sets, int np, const std::vector<int>& numbers,
                 int count) {
    int largest = 0;
    int smallest = 0;
    const TNumberIndex index(numbers, std::min(count, static_cast<int>(numbers.size())), largest,
                             smallest);
    MarkSet(entries, sets, np, [&index](int member) { return index.Find(member); });
}

void MarkBySection(std::span<int> entries, const std::vector<int>& sections, int np) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = i < sections.size() && sections[i] == np ? 1 : 0;
}

} // namespace

void TDlg3DView::DefineSets(int settype) {
    if (!DefineSetsExists || !fDefineSets.Exists()) {
        if (!fDefineSets.Create())
            return;
        DefineSetsExists = true;
    }
    IDialogWindow& window = *fDefineSets.Window();
    window.SetField("settype", settype);
    window.Show();
}

void TDlg3DView::HighlightPiles(int ni, int np) {
    const std::span<int> entries = Entries(highlightedpile, GetNumberPile());
    if (AllOrNone(entries, np))
        return;
    // The rules by pile property and by generated curve come with the
    // highlight windows.
    if (ni == kBySet)
        MarkSet(entries, *MainTables().PIleSets2, np, [](int member) { return member - 1; });
}

void TDlg3DView::HighlightElemns(int ni, int np) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> entries = Entries(highlightedFEMelem, mesh.nelemns);
    if (AllOrNone(entries, np))
        return;
    if (ni == kBySection)
        MarkBySection(entries, mesh.ElemMater, np);
    else if (ni == kBySet)
        MarkMeshSet(entries, *MainTables().ElemSets2, np, mesh.ElemIndex, mesh.nelemns);
}

void TDlg3DView::HighlightNodes(int ni, int np) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> entries = Entries(highlightedFEMnode, mesh.nnodes);
    if (AllOrNone(entries, np))
        return;
    if (ni == kBySet)
        MarkMeshSet(entries, *MainTables().NOdeSets2, np, mesh.NodeIndex, mesh.nnodes);
}

void TDlg3DView::HighlightBeams(int ni, int np) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> entries = Entries(highlightedFEMbeam, mesh.ntbeams);
    if (AllOrNone(entries, np))
        return;
    if (ni == kBySection)
        MarkBySection(entries, mesh.BeamsSect, np);
    else if (ni == kBySet)
        MarkMeshSet(entries, *MainTables().BeamSets2, np, mesh.BeamsIndex, mesh.ntbeams);
}
