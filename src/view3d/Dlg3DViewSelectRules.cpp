// Selection by rule (one object, all, by property or section, by generated
// curve, by named set) and by typed number list, and highlighting by list.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "tables/MainTables.h"
#include "view3d/SetMarking.h"

#include <algorithm>
#include <functional>

namespace {

enum TSelectRule { kOne = 0, kByProperty = 1, kAll = 2, kByLDCurve = 3, kByTRCurve = 4, kBySet = 5 };

// The kinds in the order of the selection kinds (piles, nodes, plates,
// beams).
constexpr int kPiles = 0;
constexpr int kNodes = 1;
constexpr int kPlates = 2;
constexpr int kBeams = 3;

// Rule 0: all cleared, then object nj (1-based) marked when it exists.
void MarkOne(std::span<int> flags, int nj) {
    std::fill(flags.begin(), flags.end(), 0);
    if (nj >= 1 && nj <= static_cast<int>(flags.size()))
        flags[static_cast<std::size_t>(nj - 1)] = 1;
}

// Rules 1, 3 and 4 of piles: the 0-based look-up of pile i plus 1 is nj (no
// pile matches a number below 1).
void MarkByLookup(std::span<int> flags, int nj, const std::function<int(int i)>& lookup) {
    MarkWhere(flags, [&](int i) { return nj >= 1 && lookup(i) + 1 == nj; });
}

// The rules every kind has: one object, all, by named set; false for
// another rule.
bool MarkCommonRule(std::span<int> flags, int ni, int nj, const std::function<void()>& markSet) {
    switch (ni) {
    case kOne:
        MarkOne(flags, nj);
        return true;
    case kAll:
        std::fill(flags.begin(), flags.end(), 1);
        return true;
    case kBySet:
        markSet();
        return true;
    default:
        return false;
    }
}

} // namespace

void TDlg3DView::SelectPiles(int ni, int nj) {
    const std::span<int> flags = Entries(Selection.SelectedPileFlags, GetNumberPile());
    const bool common =
        MarkCommonRule(flags, ni, nj, [&] { MarkPileSet(flags, *MainTables().PIleSets2, nj); });
    if (!common && ni == kByProperty)
        MarkByLookup(flags, nj, [this](int i) { return GetPropertyIndex(i); });
    else if (!common && ni == kByLDCurve)
        MarkByLookup(flags, nj, [this](int i) { return GetPropertyLDCurve(i); });
    else if (!common && ni == kByTRCurve)
        MarkByLookup(flags, nj, [this](int i) { return GetPropertyTRCurve(i); });
    FinishRuleSelection(kPiles);
}

void TDlg3DView::SelectElemns(int ni, int nj) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> flags = Entries(Selection.SelectedPlateFlags, mesh.nelemns);
    const bool common = MarkCommonRule(flags, ni, nj, [&] {
        MarkMeshSet(flags, *MainTables().ElemSets2, nj, mesh.ElemIndex, mesh.nelemns);
    });
    if (!common && ni == kByProperty)
        MarkBySection(flags, mesh.ElemMater, nj >= 1 ? nj : -1);
    FinishRuleSelection(kPlates);
}

void TDlg3DView::SelectNodes(int ni, int nj) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> flags = Entries(Selection.SelectedNodeFlags, mesh.nnodes);
    MarkCommonRule(flags, ni, nj, [&] {
        MarkMeshSet(flags, *MainTables().NOdeSets2, nj, mesh.NodeIndex, mesh.nnodes);
    });
    FinishRuleSelection(kNodes);
}

void TDlg3DView::SelectBeams(int ni, int nj) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> flags = Entries(Selection.SelectedBeamFlags, mesh.ntbeams);
    MarkCommonRule(flags, ni, nj, [&] {
        MarkMeshSet(flags, *MainTables().BeamSets2, nj, mesh.BeamsIndex, mesh.ntbeams);
    });
    FinishRuleSelection(kBeams);
}

// ---- Number lists -------------------------------------------------------------------

namespace {

// With ni 0: exactly the list's positions marked.
void MarkListOnly(std::span<int> entries, int ni, const std::string& ss) {
    if (ni != 0)
        return;
    std::fill(entries.begin(), entries.end(), 0);
    MarkList(entries, ss);
}

} // namespace

void TDlg3DView::SelectPileNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(Selection.SelectedPileFlags, GetNumberPile()), ni, ss);
    FinishRuleSelection(kPiles);
}

void TDlg3DView::SelectElemNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(Selection.SelectedPlateFlags, CapModel().Mesh().nelemns), ni, ss);
    FinishRuleSelection(kPlates);
}

void TDlg3DView::SelectNodeNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(Selection.SelectedNodeFlags, CapModel().Mesh().nnodes), ni, ss);
    FinishRuleSelection(kNodes);
}

void TDlg3DView::SelectBeamNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(Selection.SelectedBeamFlags, CapModel().Mesh().ntbeams), ni, ss);
    FinishRuleSelection(kBeams);
}

void TDlg3DView::HighlightPileNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(Selection.highlightedpile, GetNumberPile()), ni, ss);
}

void TDlg3DView::HighlightElemNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(Selection.highlightedFEMelem, CapModel().Mesh().nelemns), ni, ss);
}

void TDlg3DView::HighlightNodeNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(Selection.highlightedFEMnode, CapModel().Mesh().nnodes), ni, ss);
}

void TDlg3DView::HighlightBeamNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(Selection.highlightedFEMbeam, CapModel().Mesh().ntbeams), ni, ss);
}
