#pragma once

#include <QPointF>
#include <QSize>
#include <functional>

class QPainter;
class QString;
class TPaintBox;

// Small helpers of the explanatory line drawings in the dialogs.

// An open arrow head: the length of its two strokes and their angle to the
// line, in degrees.
struct TArrowHead {
    double Length = 8;
    double Spread = 25;
};

// A line from from to to with an arrow head at to, and the label beyond the
// head when one is given.
void DrawArrow(QPainter& p, QPointF from, QPointF to, const QString& label, TArrowHead head = {});
// A dimension line between a and b with arrow heads at both ends.
void DrawDimension(QPainter& p, QPointF a, QPointF b, TArrowHead head = {});

// A picture control of the fixed size, named, painted on white by paint.
TPaintBox* NewLineArtPicture(const char* name, QSize size, std::function<void(QPainter&)> paint);
