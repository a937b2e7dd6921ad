#pragma once

#include <string>

// The grid of the 3D view: increments along X, Y and Z (model length unit)
// and the snap-to-grid flag.
struct TGridValues {
    double X = 5.0;
    double Y = 5.0;
    double Z = 5.0;
    bool Snap = false;
    bool operator==(const TGridValues&) const = default;
};

// The working copy of "Grid Options": the values shown, compared with the
// view's. The grid drawing steps by the increments, so only positive ones
// are stored.
class TGridOptions {
public:
    TGridValues Shown;

    // "Update" is enabled while the values shown differ from the view's.
    bool UpdateEnabled(const TGridValues& view) const { return !(Shown == view); }
    // Each increment of 0 or below shown (ShowInformation) with its field;
    // true when all are positive.
    bool Check() const;
    // The values to store over the view's: the positive increments shown,
    // the view's own in place of the others, and the flag shown.
    TGridValues Stored(const TGridValues& view) const;
};
