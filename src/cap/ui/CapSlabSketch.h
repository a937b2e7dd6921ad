#pragma once

#include <QSize>

class QPainter;
class TPaintBox;

// The sketches of the "Pile-Cap Options" dialog: the cap slab in
// perspective with the axes X (downwards), Y and Z from the centre of its
// top face and the dimensions the fields give.
enum class TCapSlabShape { Rectangular, Circular };

QSize CapSlabSketchSize();
void PaintCapSlab(QPainter& p, TCapSlabShape shape);
TPaintBox* NewCapSlabSketch(TCapSlabShape shape, const char* name);
