#pragma once

#include "cap/PlacementSelection.h"

// The array paste of the selected piles: copies appended after the last pile
// through CopyAddDataPile, never tested for duplicates.

// Rectangular array: for every selected pile, the positions i = 1..x1 along
// X (outermost), j = 1..y1 along Y and k = 1..z1 along Z (innermost) at
// (i - 1)·x2, (j - 1)·y2, (k - 1)·z2 from the source, but the source's own.
TPlacementResult UpdatePasteArrayData(const TPlacementSelection& selection, double x2, double y2,
                                      double z2, int x1, int y1, int z1);
// Polar array about the vertical line through (y2, z2): for every selected
// pile, n1 - 1 copies turned by angle, 2·angle, ... degrees from +Y towards
// +Z at the source's own X; only the head position turns. A pile on the
// axis has no direction: its copies stand at its own place. 3-D models only.
TPlacementResult UpdatePastePolarArrayData(const TPlacementSelection& selection, double x2,
                                           double y2, double z2, int n1, double angle);
