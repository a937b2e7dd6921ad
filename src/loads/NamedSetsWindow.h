#pragma once

// The load editors reach the named-sets window through the 3D view, which
// owns it: their "Pile Sets" (and node, plate, beam sets) buttons are enabled
// while the view exists and ask it to show the window.

// True while the 3D view window exists.
bool V3DExists();
// Shows the named-sets window of settype (0 piles, 1 plates, 2 nodes, 3
// beams) without waiting; nothing while the view does not exist.
void DefineSets(int settype);
