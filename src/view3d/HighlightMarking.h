#pragma once

#include "view3d/HighlightModes.h"

#include <string>
#include <vector>

class TDlg3DView;

// What the highlight and select windows do to the view for one kind: the
// counts of each mode, and the marking by number, list, set or all, as the
// view's selection (select mode) or its highlight (highlight mode). The
// view's own operations mark and draw; the highlight is redrawn here.
class THighlightMarking {
public:
    THighlightMarking(TDlg3DView& view, THighlightKind kind, bool selected)
        : fView(view), fKind(kind), fSelected(selected) {}

    // The largest number of a numbered mode; the kind's count for "All".
    int Count(THighlightMode mode) const;
    // The names of the kind's named sets, "ALL" first.
    std::vector<std::string> SetNames() const;

    // Number n (1-based; 0 empties the selection or the highlight) of a
    // numbered mode; nothing for a number outside 0 to the mode's count.
    void MarkNumber(THighlightMode mode, int n);
    // A typed number list; a list whose first item is no number is passed
    // over.
    void MarkList(const std::string& ss);
    // The named set in row set - 1 of the kind's set table.
    void MarkSet(int set);
    void MarkAll();
    // The window of a highlight closes: its kind's highlight ends, and the
    // shared highlight mode with it unless another kind's window still
    // highlights.
    void EndHighlight(bool otherKindHighlighting);

private:
    int& Single() const;
    void Redraw();

    TDlg3DView& fView;
    THighlightKind fKind;
    bool fSelected;
};
