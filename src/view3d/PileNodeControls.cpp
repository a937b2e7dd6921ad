/*
 * Computes the settings, index limits and texts of the controls that choose a node along a pile,
 * all from the pile's number of increments.
 */
#include "view3d/PileNodeControls.h"

#include "platform/Numbers.h"
#include "platform/PixelRound.h"

#include <algorithm>

TNodeTrack PileNodeTrack(int increments) {
    TNodeTrack track;
    track.Max = increments + 1;
    // A short pile would round to 0 here; the lower bound keeps ticks and steps at 1 or more.
    track.TickFrequency = std::max(1, RoundPixel(increments / 20.0).value_or(0));
    track.LineStep = track.TickFrequency;
    track.PageStep = 2 * track.TickFrequency;
    return track;
}

bool PileNodeNumberValid(int number, int increments) {
    return number >= 0 && number <= increments + 1;
}

int NodeIndexOnPile(int nodeIndex, int increments) {
    return std::min(nodeIndex, increments);
}

// The position runs opposite to the index and wraps at both ends: with 100 increments, -101 gives
// -1 and 2 gives 100.
int NodeIndexOfUpDown(int position, int increments) {
    int m = -position;
    if (m > increments)
        m = -1;
    else if (m < -1)
        m = increments;
    return m;
}

std::string PileNodeDepthText(double length, int increments, int nodeIndex, bool si) {
    // Without increments the spacing is 0, which avoids a division by zero.
    const double spacing = increments > 0 ? length / increments : 0.0;
    double depth = nodeIndex < 0 ? 0.0 : nodeIndex * spacing;
    if (!si)
        depth /= 12.0;
    return "(Depth:" + FloatToTextGeneral(depth, 10, UserNumberFormat().DecimalSeparator) +
           (si ? " m)" : " ft)");
}

std::string PileNodeEndText(int increments) {
    return "(" + std::to_string(increments + 1) + ")";
}
