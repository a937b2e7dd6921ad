#pragma once

// The piles as the cap sees them, read from the current model (GroupData)
// and the tables of its analysis mode (2-D or 3-D). Without a model the
// answers are 0.

// The piles both the layout and the head-coordinate table hold.
int GetNumberPile();
// The lowest pile-head X (the highest head: X points down), 0 without piles.
double GetCapBottom();
