/*
 * Holds the one file-wide pointer through which the rest of the program finds the open view's
 * selection, and the queries and resets on that selection. Open sets the pointer, Close and the
 * destructor clear it.
 */
#include "cap/ViewSelection.h"

#include <algorithm>

namespace {

TViewSelection* gOpenSelection = nullptr;

} // namespace

TViewSelection* ViewSelection() {
    return gOpenSelection;
}

TViewSelection::~TViewSelection() {
    Close();
}

void TViewSelection::Open(ISelectionView& view) {
    fView = &view;
    gOpenSelection = this;
}

void TViewSelection::Close() {
    // Only the registered selection clears the pointer: if A opens, then B, closing A leaves B
    // reachable.
    if (gOpenSelection == this)
        gOpenSelection = nullptr;
}

bool TViewSelection::SelectionAnyEnabled() const {
    return SelectBoxEnabled || SelectPilesEnabled || SelectNodesEnabled || SelectPlatesEnabled ||
           SelectBeamsEnabled;
}

bool TViewSelection::SelectionNoPauseEnabled() const {
    // Pausing overrides every mode. SelectPileEnabled and ZoomWindowBoxEnabled do not count as
    // selection modes here.
    return (SelectEnabled || SelectionAnyEnabled()) && !PauseSelectEnabled;
}

std::vector<int> TViewSelection::Selected(TViewObject kind) const {
    const auto first = [](const std::vector<int>& list, int count) {
        // The count is clamped to the list: with 3 entries, a count of 5 gives all 3 and a count
        // of -1 gives none.
        const auto n = std::min(list.size(), static_cast<std::size_t>(std::max(count, 0)));
        return std::vector<int>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    };
    switch (kind) {
    case TViewObject::Pile:
        return first(selectedpile, numberselectedpiles);
    case TViewObject::Node:
        return first(selectedFEMnodes, numberselectedFEMNodes);
    case TViewObject::Plate:
        return first(selectedFEMelemns, numberselectedFEMElemns);
    case TViewObject::Beam:
        return first(selectedFEMbeams, numberselectedFEMBeams);
    }
    return {};
}

void TViewSelection::ClearMarks() {
    // The flags are zeroed in place, so the arrays keep their sizes and row indexes into them stay
    // valid.
    for (std::vector<int>* flags :
         {&SelectedPileFlags, &SelectedNodeFlags, &SelectedPlateFlags, &SelectedBeamFlags,
          &HiddenPileFlags, &HiddenPlateFlags, &HiddenBeamFlags, &highlightedpile,
          &highlightedFEMnode, &highlightedFEMelem, &highlightedFEMbeam})
        std::fill(flags->begin(), flags->end(), 0);
    numberhidepiles = 0;
    numberhideFEMElemns = 0;
    numberhideFEMBeams = 0;
    i_highlightmode = 0;
    i_highlightpile = -1;
    i_highlightnode = -1;
    i_highlightFEMnode = -1;
    i_highlightFEMelem = -1;
    i_highlightFEMBeam = -1;
}
