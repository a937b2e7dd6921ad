#pragma once

#include "view3d/GlWindow.h"

#include <array>
#include <vector>

class TDlg3DView;

// What the drawings of the flexible cap's loads share: the points of the
// mesh as drawn, the far ends of the symbols and the lines joining them.

using TCapPoint = std::array<double, 3>;
// The far-end offsets of the six components of a symbol point.
using TCapOffsets = std::array<double, 6>;

// Row i of a per-item array; nullptr beyond it.
template <class T> const T* CapRow(const std::vector<T>& rows, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? &rows[static_cast<std::size_t>(i)]
                                                               : nullptr;
}

inline int CapCount(const std::vector<int>& counts, int i) {
    const int* n = CapRow(counts, i);
    return n ? *n : 0;
}

// Node n in drawing units; in the deformed view moved by its displacement
// times dFactor.
TCapPoint CapNodePosition(const TDlg3DView& view, int n);

// The far end of the symbol of component c drawn at p with the offsets o:
// p moved by minus the offset along global axis c mod 3.
inline TCapPoint CapFarEnd(const TCapPoint& p, const TCapOffsets& o, int c) {
    TCapPoint e = p;
    e[static_cast<std::size_t>(c % 3)] -= o[static_cast<std::size_t>(c)];
    return e;
}

// The colour of the lines joining the far ends of component c: blue, green,
// red for X, Y, Z.
void JoiningColour(TglWindow& gl, int c);

// While it lives the view's field into holds the value from, so that the
// symbols that scale against that field scale against another maximum.
class TBorrowedMaximum {
public:
    TBorrowedMaximum(double& into, double from) : fInto(into), fKept(into) { into = from; }
    ~TBorrowedMaximum() { fInto = fKept; }
    TBorrowedMaximum(const TBorrowedMaximum&) = delete;
    TBorrowedMaximum& operator=(const TBorrowedMaximum&) = delete;

private:
    double& fInto;
    double fKept;
};
