// Selection by rule (one object, all, by property or section, by generated
// curve, by named set) and by typed number list, and highlighting by list.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "tables/MainTables.h"
#include "view3d/SetMarking.h"

#include <algorithm>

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

} // namespace

void TDlg3DView::SelectPiles(int ni, int nj) {
    const std::span<int> flags = Entries(SelectedPileFlags, GetNumberPile());
    switch (ni) {
    case kOne:
        MarkOne(flags, nj);
        break;
    case kByProperty:
        MarkByLookup(flags, nj, [this](int i) { return GetPropertyIndex(i); });
        break;
    case kAll:
        std::fill(flags.begin(), flags.end(), 1);
        break;
    case kByLDCurve:
        MarkByLookup(flags, nj, [this](int i) { return GetPropertyLDCurve(i); });
        break;
    case kByTRCurve:
        MarkByLookup(flags, nj, [this](int i) { return GetPropertyTRCurve(i); });
        break;
    case kBySet:
        MarkPileSet(flags, *MainTables().PIleSets2, nj);
        break;
    default:
        break;
    }
    FinishRuleSelection(kPiles);
}

void TDlg3DView::SelectElemns(int ni, int nj) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> flags = Entries(SelectedPlateFlags, mesh.nelemns);
    switch (ni) {
    case kOne:
        MarkOne(flags, nj);
        break;
    case kByProperty:
        MarkWhere(flags, [&](int i) {
            return nj >= 1 && i < static_cast<int>(mesh.ElemMater.size()) &&
                   mesh.ElemMater[static_cast<std::size_t>(i)] == nj;
        });
        break;
    case kAll:
        std::fill(flags.begin(), flags.end(), 1);
        break;
    case kBySet:
        MarkMeshSet(flags, *MainTables().ElemSets2, nj, mesh.ElemIndex, mesh.nelemns);
        break;
    default:
        break;
    }
    FinishRuleSelection(kPlates);
}

void TDlg3DView::SelectNodes(int ni, int nj) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> flags = Entries(SelectedNodeFlags, mesh.nnodes);
    switch (ni) {
    case kOne:
        MarkOne(flags, nj);
        break;
    case kAll:
        std::fill(flags.begin(), flags.end(), 1);
        break;
    case kBySet:
        MarkMeshSet(flags, *MainTables().NOdeSets2, nj, mesh.NodeIndex, mesh.nnodes);
        break;
    default:
        break;
    }
    FinishRuleSelection(kNodes);
}

void TDlg3DView::SelectBeams(int ni, int nj) {
    const TCapMesh& mesh = CapModel().Mesh();
    const std::span<int> flags = Entries(SelectedBeamFlags, mesh.ntbeams);
    switch (ni) {
    case kOne:
        MarkOne(flags, nj);
        break;
    case kAll:
        std::fill(flags.begin(), flags.end(), 1);
        break;
    case kBySet:
        MarkMeshSet(flags, *MainTables().BeamSets2, nj, mesh.BeamsIndex, mesh.ntbeams);
        break;
    default:
        break;
    }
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
    MarkListOnly(Entries(SelectedPileFlags, GetNumberPile()), ni, ss);
    FinishRuleSelection(kPiles);
}

void TDlg3DView::SelectElemNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(SelectedPlateFlags, CapModel().Mesh().nelemns), ni, ss);
    FinishRuleSelection(kPlates);
}

void TDlg3DView::SelectNodeNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(SelectedNodeFlags, CapModel().Mesh().nnodes), ni, ss);
    FinishRuleSelection(kNodes);
}

void TDlg3DView::SelectBeamNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(SelectedBeamFlags, CapModel().Mesh().ntbeams), ni, ss);
    FinishRuleSelection(kBeams);
}

void TDlg3DView::HighlightPileNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(highlightedpile, GetNumberPile()), ni, ss);
}

void TDlg3DView::HighlightElemNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(highlightedFEMelem, CapModel().Mesh().nelemns), ni, ss);
}

void TDlg3DView::HighlightNodeNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(highlightedFEMnode, CapModel().Mesh().nnodes), ni, ss);
}

void TDlg3DView::HighlightBeamNumbers(int ni, const std::string& ss) {
    MarkListOnly(Entries(highlightedFEMbeam, CapModel().Mesh().ntbeams), ni, ss);
}
