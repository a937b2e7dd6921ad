#pragma once

#include <string>

// The node controls of the pile lateral results window for a pile of n
// increments: its nodes are numbered 1 (head) to n + 1 (tip), 0 meaning no
// node; node index j (number j + 1) lies j * L / n below the head.

struct TNodeTrack {
    int Min = 0;
    int Max = 0;
    // round(n / 20), halves to the even number, and at least 1.
    int TickFrequency = 1;
    int LineStep = 1;
    int PageStep = 2;
};
TNodeTrack PileNodeTrack(int increments);

// A typed node number the pile has (0 to n + 1).
bool PileNodeNumberValid(int number, int increments);

// The node kept when the pile changes: one beyond the pile's tip moves to it.
int NodeIndexOnPile(int nodeIndex, int increments);

// "Head", "Tip" and the hidden up-down hold minus the node index; a position
// beyond either end wraps: past the tip to no node (-1), before no node to
// the tip.
int NodeIndexOfUpDown(int position, int increments);

// "(Depth:" the depth of the node ", in feet for an English pile (whose
// length is in inches) or metres, " ft)" or " m)"; 0 for no node.
std::string PileNodeDepthText(double length, int increments, int nodeIndex, bool si);
// "(" n + 1 ")", the track's right end label.
std::string PileNodeEndText(int increments);
