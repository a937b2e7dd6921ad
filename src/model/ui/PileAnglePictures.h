#pragma once

#include "tables/Picture.h"

#include <QSize>

class QPainter;
class TPaintBox;

// How the batter angles of a pile are measured: in a 3-D model Alpha and
// Beta, in a 2-D model the batter angle from the vertical X axis. Drawn as
// line art, the same for the help of the pile-head tables and the pile
// dialog.
enum class TPileAngleKind { ThreeD, TwoD };

// The size the pictures are drawn for.
QSize PileAnglePictureSize();
// Draws the picture into the rectangle (0, 0) - PileAnglePictureSize().
void PaintPileAngles(QPainter& p, TPileAngleKind kind);

// The help pictures of the pile-head coordinate tables, as PNG images.
TPicture BatterAnglePicture();
TPicture BatterAngle2DPicture();

// The picture as a control of a dialog.
TPaintBox* NewPileAnglePicture(TPileAngleKind kind, const char* name);
