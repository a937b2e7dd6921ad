#pragma once

#include "plots/PictureAttributes.h"

#include <QImage>

// A drawn picture (32 bits a pixel) in the colours chosen for its file:
// black and white (every pixel that is not white black), the sixteen colours
// of the plots, 256 colours, or 24 bits. A null image when there is no
// memory for it.
QImage WithColours(const QImage& picture, TPictureColours colours);
