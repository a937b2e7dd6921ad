#pragma once

#include "section/ElasticSectionDrawing.h"

class QPainter;

// Paints the elements of a section drawing in order, without antialiasing, so
// that every element lands on the pixels it names. The painter's pen and
// brush are as they were afterwards.
void PaintSectionDrawing(QPainter& painter, const TSectionDrawing& drawing);
