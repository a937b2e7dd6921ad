#pragma once

#include "platform/ScreenRect.h"

#include <vector>

// The width and height a control needs to show its texts whole.
struct TNeededSize {
    int Width = 0;
    int Height = 0;
};

// The designed rectangles of a window's controls, each grown to what it
// needs (never shrunk), with what lies wholly right of a grown control moved
// right by its growth and what lies wholly below it, within its span across,
// moved down. Controls that did not overlap do not overlap after growing.
std::vector<TScreenRect> GrowRects(const std::vector<TScreenRect>& designed,
                                   const std::vector<TNeededSize>& needs);
