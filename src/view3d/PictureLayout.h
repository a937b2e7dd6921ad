#pragma once

// Where the 3D view's picture lands on a printed page.

// The page set-up margins, thousandths of an inch.
struct TPageMargins {
    int Left = 1000;
    int Top = 1000;
    int Right = 1000;
    int Bottom = 1000;
};

// What the printer says of its page, in printer pixels: its resolution, the
// unprintable offsets of the printable area from the paper's edges, and the
// printable area's size.
struct TPrinterPage {
    int DpiX = 0;
    int DpiY = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    int Width = 0;
    int Height = 0;
};

// A rectangle in the printable area, printer pixels.
struct TPrintRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The nearest integer, halves to the even one.
int RoundHalfEven(double value);

// The box within the margins, each measured from the paper's edge and
// raised to the unprintable offset of its side where smaller; in printer
// pixels from the printable area's top left.
TPrintRect MarginBox(const TPrinterPage& page, const TPageMargins& margins);

// The picture of w by h pixels within the margins (raised to the unprintable
// offsets where smaller), at the margin box's top left, as large as fits with
// its aspect kept.
TPrintRect PicturePlacement(int w, int h, const TPrinterPage& page, const TPageMargins& margins);
