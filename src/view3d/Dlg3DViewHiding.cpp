// Hiding of piles, plates and beams: the hidden objects are not drawn and so
// cannot be picked; the selection stays as it is.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "view3d/SetMarking.h"

#include <algorithm>
#include <numeric>

namespace {

// Hiding accumulates: the selected are hidden besides those hidden already.
void HideSelected(std::span<int> hidden, const std::vector<int>& selected) {
    // The loop runs over the hidden span, so selected must have at least as many entries. Only a
    // value of exactly 1 counts as selected; other entries leave the flag as it was.
    for (std::size_t i = 0; i < hidden.size(); ++i)
        if (selected[i] == 1)
            hidden[i] = 1;
}

// Each flag is overwritten, so earlier hiding is forgotten: hidden {1, 0, 1} with selected {1, 0,
// 0} becomes {0, 1, 1}. With nothing selected, every object in the span ends up hidden.
void HideExceptSelected(std::span<int> hidden, const std::vector<int>& selected) {
    for (std::size_t i = 0; i < hidden.size(); ++i)
        hidden[i] = selected[i] == 1 ? 0 : 1;
}

// Any nonzero flag counts as hidden and turns to 0, so two calls restore flags that were 0 or 1.
void Reverse(std::span<int> hidden) {
    for (int& flag : hidden)
        flag = flag == 0 ? 1 : 0;
}

// The sum equals the number of hidden objects only as long as the flags hold nothing but 0 and 1.
int Sum(std::span<int> hidden) {
    return std::accumulate(hidden.begin(), hidden.end(), 0);
}

} // namespace

void TDlg3DView::HideSelectedPiles() {
    HideSelected(Entries(Selection.HiddenPileFlags, GetNumberPile()), Selection.SelectedPileFlags);
    ReDrawPileChanges();
}

// This writes the flags but not numberhideFEMElemns; that count is worked out separately by
// SumHideFEMelemns.
void TDlg3DView::HideSelectedElemns() {
    HideSelected(Entries(Selection.HiddenPlateFlags, CapModel().Mesh().nelemns),
                 Selection.SelectedPlateFlags);
    ReDrawPileChanges();
}

void TDlg3DView::HideSelectedBeams() {
    HideSelected(Entries(Selection.HiddenBeamFlags, CapModel().Mesh().ntbeams),
                 Selection.SelectedBeamFlags);
    ReDrawPileChanges();
}

void TDlg3DView::HideExceptSelectedPiles() {
    HideExceptSelected(Entries(Selection.HiddenPileFlags, GetNumberPile()),
                       Selection.SelectedPileFlags);
    ReDrawPileChanges();
}

void TDlg3DView::HideExceptSelectedElemns() {
    HideExceptSelected(Entries(Selection.HiddenPlateFlags, CapModel().Mesh().nelemns),
                       Selection.SelectedPlateFlags);
    ReDrawPileChanges();
}

void TDlg3DView::HideExceptSelectedBeams() {
    HideExceptSelected(Entries(Selection.HiddenBeamFlags, CapModel().Mesh().ntbeams),
                       Selection.SelectedBeamFlags);
    ReDrawPileChanges();
}

void TDlg3DView::ShowAllPiles() {
    ResetHidingPiles();
    ReDrawPileChanges();
}

void TDlg3DView::ShowAllElemns() {
    ResetHidingFEMelemns();
    ReDrawPileChanges();
}

void TDlg3DView::ShowAllBeams() {
    ResetHidingFEMbeams();
    ReDrawPileChanges();
}

void TDlg3DView::ReverseHidingPiles() {
    Reverse(Entries(Selection.HiddenPileFlags, GetNumberPile()));
    ReDrawPileChanges();
}

void TDlg3DView::ReverseHidingElemns() {
    Reverse(Entries(Selection.HiddenPlateFlags, CapModel().Mesh().nelemns));
    ReDrawPileChanges();
}

void TDlg3DView::ReverseHidingBeams() {
    Reverse(Entries(Selection.HiddenBeamFlags, CapModel().Mesh().ntbeams));
    ReDrawPileChanges();
}

// The whole vector is cleared, not just the entries of the current mesh, and the count is zeroed
// with it so that the two agree without a new sum. Redrawing is left to the caller, as in
// ShowAllElemns.
void TDlg3DView::ResetHidingFEMelemns() {
    std::fill(Selection.HiddenPlateFlags.begin(), Selection.HiddenPlateFlags.end(), 0);
    Selection.numberhideFEMElemns = 0;
}

void TDlg3DView::ResetHidingFEMbeams() {
    std::fill(Selection.HiddenBeamFlags.begin(), Selection.HiddenBeamFlags.end(), 0);
    Selection.numberhideFEMBeams = 0;
}

// The count is taken afresh from the flags of the mesh's nelemns plates, so it is right only until
// the flags next change.
void TDlg3DView::SumHideFEMelemns() {
    Selection.numberhideFEMElemns =
        Sum(Entries(Selection.HiddenPlateFlags, CapModel().Mesh().nelemns));
}

void TDlg3DView::SumHideFEMbeams() {
    Selection.numberhideFEMBeams =
        Sum(Entries(Selection.HiddenBeamFlags, CapModel().Mesh().ntbeams));
}
