#pragma once

#include "plots/PlotLayout.h"

#include <QBrush>

// The black fill of a soil code on a device: Qt's hatches for codes 1 to 6,
// our own patterns for 7 to 12 (in their print weight when the drawing asks
// for it), each pattern pixel as large as a screen pixel is; Qt::NoBrush for
// any other code.
QBrush SoilBrush(int code, const TDrawArea& area);
