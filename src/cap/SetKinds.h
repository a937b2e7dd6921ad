#pragma once

#include "cap/ViewSelection.h"

#include <string>

class TGridTable;

// The four kinds of named sets, by set type: 0 piles, 1 cap plates, 2 cap
// nodes, 3 cap beams. Each kind has its set table of the main window (row 0
// the set "ALL", set k in row k - 1; column 0 the name, 1 the number of
// members, 2 the member numbers as a nested table of one integer column),
// the captions of its windows, the 3D view's switches that show its objects
// and their numbers, and the view's highlight operation.
struct TSetKind {
    const char* ListCaption;    // of the named-sets window
    const char* SetCaption;     // of the set window, before the set's number
    const char* ObjectsCaption; // of the check box that shows the objects
    const char* NumbersCaption; // of the check box that shows their numbers
    TViewObject Objects;
    void (ISelectionView::*Highlight)(int ni, int np);
    TGridTable& (*Table)();
};

constexpr int SetTypeCount = 4;
// The kind of a set type; a type outside 0 to 3 raises EAssertionFailed.
const TSetKind& SetKind(int settype);
TGridTable& SetTable(int settype);

// Set columns of the set tables.
namespace SetColumn {
constexpr int Name = 0;
constexpr int Count = 1;
constexpr int Members = 2;
} // namespace SetColumn

// The objects of a member list: its rows, none for one row holding 0.
int ObjectsInSet(const TGridTable& members);

// The 3D view (when one is open) highlights set number setNumber (1 "ALL")
// of the kind with i_highlightmode 2, or, with highlight False, nothing with
// i_highlightmode 0; then it redraws.
void HighlightSet(int settype, bool highlight, int setNumber);

// The 3D view's switch of the kind's objects, or with numbers of their
// numbers; False without a view.
bool ShowsSetObjects(int settype, bool numbers);
// Sets the switch and redraws the view; nothing without a view.
void SetShowsSetObjects(int settype, bool numbers, bool show);
