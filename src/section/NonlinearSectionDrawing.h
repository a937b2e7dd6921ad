#pragma once

#include "section/ElasticSectionDrawing.h"

class TNonlinearSection;

// The nonlinear section editor's drawing: the section to scale in a client
// area, with a margin of 40 pixels, its concrete, voids, casing, steel, bars,
// strands and confining steel, and the Y (green, horizontal) and Z (red,
// vertical) axes drawn first with their letters and again on top. A section
// without size draws the axes only. The elements are in the order painted,
// over a background the painter fills; xxc and yyc are the model point at
// the centre.
struct TNonlinearDrawing {
    TSectionDrawing Drawing;
    double xxc = 0;
    double yyc = 0;
};

TNonlinearDrawing DrawNonlinearSection(const TNonlinearSection& section, int clientWidth,
                                       int clientHeight);
