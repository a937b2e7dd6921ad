/*
 * Keeps what differs between the kinds of named sets in one table, so that the functions here need
 * no branches by kind. Those that take a set type reach the table through SetKind, which checks
 * the type first. The highlight and show functions act on the 3D view's selection and do nothing,
 * or answer false, when there is none.
 */
#include "cap/SetKinds.h"

#include "platform/Exception.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

namespace {

// The position in this table is the set type, so the rows must keep their order. The set tables
// are reached by functions called at each use, so MainTables is not needed while this constant is
// initialised.
const TSetKind kSetKinds[SetTypeCount] = {
    {"Pile Sets Definition", "Edit Pile Set ", "Show Piles", "Show Pile Numbers", TViewObject::Pile,
     &ISelectionView::HighlightPiles, []() -> TGridTable& { return *MainTables().PIleSets2; }},
    {"Plate Sets Definition", "Edit Plate Set ", "Show Plates", "Show Plate Numbers",
     TViewObject::Plate, &ISelectionView::HighlightElemns,
     []() -> TGridTable& { return *MainTables().ElemSets2; }},
    {"Node Sets Definition", "Edit Node Set ", "Show FEM Nodes", "Show Node Numbers",
     TViewObject::Node, &ISelectionView::HighlightNodes,
     []() -> TGridTable& { return *MainTables().NOdeSets2; }},
    {"Beam Sets Definition", "Edit Beam Set ", "Show Beams", "Show Beam Numbers", TViewObject::Beam,
     &ISelectionView::HighlightBeams, []() -> TGridTable& { return *MainTables().BeamSets2; }},
};

// Highlight rules of the view: by named set.
constexpr int kBySet = 4;
// i_highlightmode while the arrays say what is highlighted.
constexpr int kHighlightArrays = 2;

} // namespace

const TSetKind& SetKind(int settype) {
    if (settype < 0 || settype >= SetTypeCount)
        throw EAssertionFailed("There is no set type " + std::to_string(settype));
    return kSetKinds[settype];
}

TGridTable& SetTable(int settype) {
    return SetKind(settype).Table();
}

int ObjectsInSet(const TGridTable& members) {
    const int rows = members.RowCount();
    // A single row holding 0 stands for an empty set: a list of 0 counts 0, a list of 7 counts 1,
    // and a list of 0 and 7 counts 2.
    if (rows == 1 && members.GetIntValue(0, 0) == 0)
        return 0;
    return rows;
}

void HighlightSet(int settype, bool highlight, int setNumber) {
    TViewSelection* selection = ViewSelection();
    // Returns before the set type is checked, so a wrong type raises here only while a view is
    // open. The two switch functions below check it first.
    if (!selection)
        return;
    const TSetKind& kind = SetKind(settype);
    ISelectionView& view = selection->View();
    if (highlight) {
        selection->i_highlightmode = kHighlightArrays;
        (view.*kind.Highlight)(kBySet, setNumber);
    } else {
        selection->i_highlightmode = 0;
        (view.*kind.Highlight)(0, 0);
    }
    view.RedrawComplete();
}

bool ShowsSetObjects(int settype, bool numbers) {
    const TSetKind& kind = SetKind(settype);
    const TViewSelection* selection = ViewSelection();
    return selection && selection->View().Shows(kind.Objects, numbers);
}

void SetShowsSetObjects(int settype, bool numbers, bool show) {
    const TSetKind& kind = SetKind(settype);
    if (TViewSelection* selection = ViewSelection()) {
        selection->View().SetShows(kind.Objects, numbers, show);
        selection->View().RedrawComplete();
    }
}
