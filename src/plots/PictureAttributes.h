#pragma once

#include <optional>

// What "Save Attributes" sets of a plot's picture file: its size in inches,
// its resolution and its colours.

enum class TPictureColours {
    BlackAndWhite, // "Black and White": 1 bit a pixel
    Colours16,     // "16 Colors": 4 bits, the sixteen colours of the plots
    Colours256,    // "256 Colors": 8 bits
    HighColour,    // "High Color (16 bit)": written with 24 bits
    TrueColour,    // "True Color (24 bit)": 24 bits
};

// The bits a pixel the picture file is written with.
int BitsPerPixel(TPictureColours colours);

struct TPictureAttributes {
    double HeightInches = 4.0;
    double WidthInches = 6.0;
    int PixelsPerInch = 72;
    TPictureColours Colours = TPictureColours::Colours16;
};

struct TPictureSize {
    int Width = 0;
    int Height = 0;
};

// The picture's pixels: each side in inches times the resolution, to the
// nearest whole pixel (halves to the even one); nothing when a side is not
// at least one pixel or does not fit an integer.
std::optional<TPictureSize> PictureSize(const TPictureAttributes& attributes);

// The result of "Save Attributes" when the picture cannot be made: too large
// for memory.
inline constexpr int kPictureOutOfMemory = 3;

// What the plot window says then; nothing is written.
inline constexpr const char* kNotEnoughMemory = "There is not enough memory to complete this task.";
