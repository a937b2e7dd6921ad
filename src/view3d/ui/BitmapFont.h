#pragma once

#include <vector>

// One glyph of the 3D view's bitmap font, as glBitmap takes it: rows from the
// bottom up, each of (width + 7) / 8 bytes, the leftmost pixel in the highest
// bit; the origin xorig pixels from the left and yorig from the bottom (the
// baseline), and the advance to the next glyph.
struct TGlyphBitmap {
    int width = 0;
    int height = 0;
    float xorig = 0.0f;
    float yorig = 0.0f;
    float xmove = 0.0f;
    std::vector<unsigned char> bits;
};

// The glyphs of the characters 32 to 127: a bold serif of 14 pixels (the
// first of Times New Roman, Liberation Serif and DejaVu Serif installed),
// drawn without smoothing. Rendered once.
const std::vector<TGlyphBitmap>& ViewFontGlyphs();
