/*
 * Turns a choice made in a highlight or select window into calls on the 3D view, through one table
 * row of member pointers per object kind. Each marking method picks the row of fKind and then
 * branches on fSelected. The select branch calls the view's selection operation and returns, while
 * the highlight branch sets the view's shared Selection state or calls its highlight operation and
 * then redraws. The int passed first to the view's operations is a rule number, and selection and
 * highlight number their rules differently.
 */
#include "view3d/HighlightMarking.h"

#include "cap/NumberLists.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"

namespace {

// The view's operations of one kind.
struct TKindCalls {
    void (TDlg3DView::*Select)(int, int);
    void (TDlg3DView::*Highlight)(int, int);
    void (TDlg3DView::*SelectNumbers)(int, const std::string&);
    void (TDlg3DView::*HighlightNumbers)(int, const std::string&);
    // The single highlight, 0-based, -1 none.
    int TViewSelection::*Single;
    // The upper limit MarkNumber accepts in the Number mode, and the count reported for the list,
    // set and "All" modes.
    int (TDlg3DView::*Count)() const;
    // The properties: pile properties, plate materials, beam sections.
    int (TDlg3DView::*PropertyCount)() const;
    // A function rather than a reference, so the table is looked up at each call and not when
    // kCalls is initialised.
    const TGridTable& (*Sets)();
};

using V = TDlg3DView;
// Indexed by the value of THighlightKind, so the rows must stay in its order: piles, plates,
// nodes, beams. Nodes have no properties, hence the null PropertyCount, which Count tests before
// calling.
const TKindCalls kCalls[] = {
    {&V::SelectPiles, &V::HighlightPiles, &V::SelectPileNumbers, &V::HighlightPileNumbers,
     &TViewSelection::i_highlightpile, &V::GetNumberPile, &V::GetNumberPileProp,
     [] () -> const TGridTable& { return *MainTables().PIleSets2; }},
    {&V::SelectElemns, &V::HighlightElemns, &V::SelectElemNumbers, &V::HighlightElemNumbers,
     &TViewSelection::i_highlightFEMelem, &V::GetNumberElem, &V::GetNumberElemProp,
     [] () -> const TGridTable& { return *MainTables().ElemSets2; }},
    {&V::SelectNodes, &V::HighlightNodes, &V::SelectNodeNumbers, &V::HighlightNodeNumbers,
     &TViewSelection::i_highlightFEMnode, &V::GetNumberNodes, nullptr,
     [] () -> const TGridTable& { return *MainTables().NOdeSets2; }},
    {&V::SelectBeams, &V::HighlightBeams, &V::SelectBeamNumbers, &V::HighlightBeamNumbers,
     &TViewSelection::i_highlightFEMBeam, &V::GetNumberBeams, &V::GetNumberCrossSect,
     [] () -> const TGridTable& { return *MainTables().BeamSets2; }},
};

const TKindCalls& CallsOf(THighlightKind kind) {
    return kCalls[static_cast<std::size_t>(kind)];
}

// The view's rule numbers of a numbered mode: selection, highlight.
struct TRules {
    int Select;
    int Highlight;
};
// A generated LD curve, for example, is rule 3 for a selection but rule 2 for a highlight.
TRules RulesOf(THighlightMode mode) {
    switch (mode) {
    case THighlightMode::Property:
        return {1, 1};
    case THighlightMode::LDCurve:
        return {3, 2};
    case THighlightMode::TRCurve:
        return {4, 3};
    default:
        return {0, 0};
    }
}

constexpr int kSelectAll = 2;
constexpr int kSelectSet = 5;
constexpr int kHighlightSet = 4;
constexpr int kHighlightModeAll = 2;

} // namespace

// Hands out a reference into the view's own Selection, so assigning to it changes the view
// although this method is const.
int& THighlightMarking::Single() const {
    return fView.Selection.*CallsOf(fKind).Single;
}

void THighlightMarking::Redraw() {
    fView.RedrawComplete();
}

int THighlightMarking::Count(THighlightMode mode) const {
    const TKindCalls& c = CallsOf(fKind);
    switch (mode) {
    case THighlightMode::Property:
        return c.PropertyCount ? (fView.*c.PropertyCount)() : 0;
    case THighlightMode::LDCurve:
        // Only piles have generated curves; for the other kinds the count is 0, which leaves 0 as
        // the one number MarkNumber lets through.
        return fKind == THighlightKind::Piles ? fView.GetNumberLDCurve() : 0;
    case THighlightMode::TRCurve:
        return fKind == THighlightKind::Piles ? fView.GetNumberTRCurve() : 0;
    default:
        return (fView.*c.Count)();
    }
}

std::vector<std::string> THighlightMarking::SetNames() const {
    const TGridTable& sets = CallsOf(fKind).Sets();
    std::vector<std::string> names;
    for (int row = 0; row < sets.RowCount(); ++row)
        names.push_back(sets.GetStringValue(0, row));
    return names;
}

void THighlightMarking::MarkNumber(THighlightMode mode, int n) {
    if (!IsNumberedMode(mode) || n < 0 || n > Count(mode))
        return;
    const TKindCalls& c = CallsOf(fKind);
    const TRules rules = RulesOf(mode);
    if (fSelected) {
        // No single object stays highlighted beside a selection by rule.
        if (mode != THighlightMode::Number)
            Single() = -1;
        (fView.*c.Select)(rules.Select, n);
        return;
    }
    if (mode == THighlightMode::Number)
        Single() = n - 1;
    else
        (fView.*c.Highlight)(rules.Highlight, n);
    Redraw();
}

void THighlightMarking::MarkList(const std::string& ss) {
    if (ss.empty() || !CheckNumbers(ss))
        return;
    const TKindCalls& c = CallsOf(fKind);
    if (fSelected) {
        // The list replaces a single highlighted object, as a selection by rule does in
        // MarkNumber.
        Single() = -1;
        (fView.*c.SelectNumbers)(0, ss);
        return;
    }
    (fView.*c.HighlightNumbers)(0, ss);
    Redraw();
}

void THighlightMarking::MarkSet(int set) {
    const TKindCalls& c = CallsOf(fKind);
    if (fSelected) {
        (fView.*c.Select)(kSelectSet, set);
        return;
    }
    // Set before the highlight call and the redraw, so that the drawing sees the mode and the
    // marks together.
    fView.Selection.i_highlightmode = kHighlightModeAll;
    (fView.*c.Highlight)(kHighlightSet, set);
    Redraw();
}

void THighlightMarking::MarkAll() {
    const TKindCalls& c = CallsOf(fKind);
    if (fSelected) {
        (fView.*c.Select)(kSelectAll, 0);
        return;
    }
    fView.Selection.i_highlightmode = kHighlightModeAll;
    (fView.*c.Highlight)(0, -1);
    Redraw();
}

void THighlightMarking::EndHighlight(bool otherKindHighlighting) {
    // i_highlightmode is one value for all kinds, so clearing it while another kind's window
    // highlights would end that highlight too. The single index and the marks belong to this kind
    // and are always cleared.
    if (!otherKindHighlighting)
        fView.Selection.i_highlightmode = 0;
    Single() = -1;
    (fView.*CallsOf(fKind).Highlight)(0, 0);
    Redraw();
}
