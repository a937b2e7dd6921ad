#pragma once

// A rectangle of the screen in pixels.
struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Moves, and shrinks where it is larger, a window rectangle so that it lies
// on the desktop.
void CheckFormIsEntireVisible(int& BoundLeft, int& BoundTop, int& BoundWidth, int& BoundHeight,
                              const TScreenRect& desktop);

// Where a window of the given size opens over its owner: `offset` pixels
// right of and below the owner's top left, moved so that it lies on the
// screen (a window larger than the screen starts at the screen's top left).
TScreenRect PlaceOverOwner(const TScreenRect& owner, int width, int height, int offset,
                           const TScreenRect& screen);

// Where a dialog opens, whatever rule chose the place it would take: moved
// inside the main window's frame in each direction it fits there, and in any
// case inside the desktop (the available area of the main window's screen),
// shrunk to the desktop where it is larger. No part of it is ever out of reach.
TScreenRect KeepInReach(const TScreenRect& placed, const TScreenRect& mainFrame,
                        const TScreenRect& desktop);
