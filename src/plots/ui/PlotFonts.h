#pragma once

#include "plots/PlotLayout.h"

#include <QFont>

class QPainter;
class QPoint;
class QString;

// The fonts of the plots: "Times New Roman" (its metric twin where it is
// missing) of the window font's height at the device's resolution times the
// size factor / 10; labels are written at weight 400, titles at 700.
QFont PlotFont(const TDrawArea& area, int sizeFactor, QFont::Weight weight);

// Writes text with its top left corner at topLeft; turned text reads upward
// from there, its top toward the right.
void DrawPlotText(QPainter& painter, const QPoint& topLeft, const QString& text,
                  bool turned = false);
