// The colours of the model's objects in the 3D view: selection first, then
// highlighting, then the pile being edited, then the plain colour or, for
// pile stretches, the chosen pile-colour scheme.

#include "view3d/Dlg3DView.h"

#include <array>
#include <vector>

namespace {

// Sets the current GL colour for a pile, beam, plate or node about to be drawn. Each setter
// gathers the flags of its kind into a TMarks. Piles and beams pass it to MarkedColour, which
// either sets a marking colour or leaves the choice to the caller; plates and nodes test the marks
// themselves because their colours differ. All kinds share one highlight mode but have their own
// index and flag list.
struct TRgb {
    double r, g, b;
};

// The palette of the pile-colour schemes, by index modulo 12.
constexpr std::array<TRgb, 12> kPalette{{{0.5, 0, 0},
                                         {0, 0.5, 0},
                                         {0.5, 0.5, 0},
                                         {0, 0, 0.5},
                                         {0.5, 0, 0.5},
                                         {0, 0.5, 0.5},
                                         {0.5, 0.5, 0.5},
                                         {0.8, 0.8, 0.8},
                                         {0, 0, 1},
                                         {1, 0, 1},
                                         {0, 1, 1},
                                         {0.2, 0.2, 0.2}}};

// The pile-colour schemes.
constexpr int kByProperties = 1;
// These numbers are compared with ShowPileColors; a value outside the five leaves the pile black.
constexpr int kBySections = 2;
constexpr int kByNumbers = 3;
constexpr int kByLDCurves = 4;
constexpr int kByTRCurves = 5;

// An index outside the list reads as 0, so a list shorter than the model leaves the remaining
// items unmarked.
int FlagOf(const std::vector<int>& flags, int i) {
    return i >= 0 && i < static_cast<int>(flags.size()) ? flags[static_cast<size_t>(i)] : 0;
}

// One kind of object's selection and highlight fields.
struct TMarks {
    // When false, selection flags that are still set have no effect on the colour.
    bool SelectEnabled;
    const std::vector<int>& Selected;
    int HighlightMode;
    int HighlightIndex;
    const std::vector<int>& Highlighted;

    bool IsSelected(int i) const { return SelectEnabled && FlagOf(Selected, i) > 0; }
    // Mode 0 marks the single index, a positive mode the flagged items, a negative one nothing.
    // The flag must be exactly 1 here, while any positive flag counts as selected.
    bool IsHighlighted(int i) const {
        return (HighlightMode == 0 && i == HighlightIndex) ||
               (HighlightMode > 0 && FlagOf(Highlighted, i) == 1);
    }
};

// Rule of piles and beams: red selected, yellow highlighted, green the pile
// being edited (layout -1 for beams); false when none holds.
bool MarkedColour(TglWindow& gl, const TMarks& marks, int i, int layout) {
    // The test of layout >= 0 keeps the -1 passed for beams from matching an index of -1.
    if (marks.IsSelected(i))
        gl.Color(1.0, 0.0, 0.0, 0.0);
    else if (marks.IsHighlighted(i))
        gl.Color(1.0, 1.0, 0.0, 0.0);
    else if (layout >= 0 && i == layout)
        gl.Color(0.0, 1.0, 0.0, 0.0);
    else
        return false;
    // True means the colour is set, and the caller must not set another over it.
    return true;
}

} // namespace

// While any of these displays is on, unmarked plates and nodes are given an alpha of 0.5.
bool TDlg3DView::AnyLoadDisplay() const {
    return ShowLoading || ShowDistLoadingPlates || ShowDistSpringPlates || ShowSpecDisp ||
           ShowLoadNodes || ShowSpringNodes;
}

void TDlg3DView::SetPileColor(int i) {
    const TMarks piles{Selection.SelectPilesEnabled, Selection.SelectedPileFlags,
                       Selection.i_highlightmode, Selection.i_highlightpile,
                       Selection.highlightedpile};
    if (!MarkedColour(GL, piles, i, Selection.i_layoutpile))
        GL.Color(0.25, 0.25, 0.25, 0.0);
}

void TDlg3DView::SetPileColorSect(int /*k1*/, int i, double x) {
    const TMarks piles{Selection.SelectPilesEnabled, Selection.SelectedPileFlags,
                       Selection.i_highlightmode, Selection.i_highlightpile,
                       Selection.highlightedpile};
    if (MarkedColour(GL, piles, i, Selection.i_layoutpile))
        return;
    // Set first, so the early returns below leave black and not the colour of the object drawn
    // before.
    GL.Color(0.0, 0.0, 0.0, 0.0);
    int entry = -1;
    switch (ShowPileColors) {
    case kByProperties:
        entry = GetPropertyIndex(i);
        break;
    case kBySections:
        // The section depends on the pile's property and on x, so one pile can change colour along
        // its length.
        entry = GetSectIndex(GetPropertyIndex(i), x);
        break;
    case kByNumbers:
        entry = i;
        break;
    case kByLDCurves:
        entry = GetPropertyLDCurve(i);
        break;
    case kByTRCurves:
        entry = GetPropertyTRCurve(i);
        break;
    default:
        return;
    }
    // A negative index (no curve set, no section) stays black.
    if (entry < 0)
        return;
    // Entry 14 takes colour 2, so piles 0 and 12 look alike by number. The negative test above is
    // needed because -1 % 12 is -1 in C++, no valid index.
    const TRgb& c = kPalette[static_cast<size_t>(entry % 12)];
    GL.Color(c.r, c.g, c.b, 0.0);
}

void TDlg3DView::SetBeamColor(int i) {
    const TMarks beams{Selection.SelectBeamsEnabled, Selection.SelectedBeamFlags,
                       Selection.i_highlightmode, Selection.i_highlightFEMBeam,
                       Selection.highlightedFEMbeam};
    if (!MarkedColour(GL, beams, i, -1))
        GL.Color(0.25, 0.25, 0.25, 0.0);
}

void TDlg3DView::SetBeamColorSect(int k1, int i, double /*x*/) {
    const TMarks beams{Selection.SelectBeamsEnabled, Selection.SelectedBeamFlags,
                       Selection.i_highlightmode, Selection.i_highlightFEMBeam,
                       Selection.highlightedFEMbeam};
    if (MarkedColour(GL, beams, i, -1))
        return;
    GL.Color(0.0, 0.0, 1.0, 0.0);
    // Replaces the blue just set with a darker one when k1 is 0.
    if (k1 == 0)
        GL.Color(0.0, 0.0, 0.5, 0.0);
}

void TDlg3DView::SetElemColor(int i) {
    const TMarks plates{Selection.SelectPlatesEnabled, Selection.SelectedPlateFlags,
                        Selection.i_highlightmode, Selection.i_highlightFEMelem,
                        Selection.highlightedFEMelem};
    // Marked plates keep an alpha of 1 even while loads are displayed.
    if (plates.IsSelected(i))
        GL.Color(1.0, 0.0, 1.0, 1.0);
    else if (plates.IsHighlighted(i))
        GL.Color(0.0, 1.0, 1.0, 1.0);
    else
        GL.Color(0.5, 0.5, 0.5, AnyLoadDisplay() ? 0.5 : 1.0);
}

void TDlg3DView::SetNodeColor(int i) {
    const TMarks nodes{Selection.SelectNodesEnabled, Selection.SelectedNodeFlags,
                       Selection.i_highlightmode, Selection.i_highlightFEMnode,
                       Selection.highlightedFEMnode};
    // Cyan means selected for a node but highlighted for a plate.
    if (nodes.IsSelected(i))
        GL.Color(0.0, 1.0, 1.0, 1.0);
    else if (nodes.IsHighlighted(i))
        GL.Color(1.0, 1.0, 0.0, 1.0);
    else
        GL.Color(1.0, 0.0, 0.0, AnyLoadDisplay() ? 0.5 : 0.0);
}
