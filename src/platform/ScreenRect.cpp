/*
 * Fits window rectangles into an area by applying a one-dimensional rule to each axis separately.
 * The rules change start and size in place through references.
 */
#include "platform/ScreenRect.h"

#include <algorithm>

void CheckFormIsEntireVisible(int& BoundLeft, int& BoundTop, int& BoundWidth, int& BoundHeight,
                              const TScreenRect& desktop) {
    // The same rule across and down.
    auto fit = [](int& start, int& size, int desktopStart, int desktopSize) {
        const int desktopEnd = desktopStart + desktopSize;
        // A start outside the desktop goes to its near edge, not to the closest one: on a desktop
        // from 0 to 1000, a start of 1200 becomes 0, while 900 with size 300 becomes 700.
        if (start < desktopStart || start > desktopEnd) {
            start = desktopStart;
            if (desktopSize < size)
                size = desktopSize;
        } else if (start + size > desktopEnd) {
            if (desktopSize < size) {
                start = desktopStart;
                size = desktopSize;
            } else {
                start = desktopEnd - size;
            }
        }
    };
    fit(BoundLeft, BoundWidth, desktop.Left, desktop.Width);
    fit(BoundTop, BoundHeight, desktop.Top, desktop.Height);
}

TScreenRect PlaceOverOwner(const TScreenRect& owner, int width, int height, int offset,
                           const TScreenRect& screen) {
    TScreenRect placed{owner.Left + offset, owner.Top + offset, width, height};
    CheckFormIsEntireVisible(placed.Left, placed.Top, placed.Width, placed.Height, screen);
    // The window keeps its size; only where it opens is fitted.
    placed.Width = width;
    placed.Height = height;
    return placed;
}

TScreenRect KeepInReach(const TScreenRect& placed, const TScreenRect& mainFrame,
                        const TScreenRect& desktop) {
    // The same rule across and down.
    auto fit = [](int& start, int& size, int frameStart, int frameSize, int deskStart, int deskSize) {
        // Tested first because clamp needs a lower bound that does not exceed the upper one.
        if (size <= frameSize)
            start = std::clamp(start, frameStart, frameStart + frameSize - size);
        size = std::min(size, deskSize);
        // Comes last so that the desktop wins over the frame: with size 400, a frame from 1600 to
        // 2400 and a desktop from 0 to 1920, a start of 100 becomes 1600, then 1520.
        start = std::clamp(start, deskStart, deskStart + deskSize - size);
    };
    TScreenRect r = placed;
    fit(r.Left, r.Width, mainFrame.Left, mainFrame.Width, desktop.Left, desktop.Width);
    fit(r.Top, r.Height, mainFrame.Top, mainFrame.Height, desktop.Top, desktop.Height);
    return r;
}
