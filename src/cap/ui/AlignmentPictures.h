#pragma once

#include "cap/CapPlateOffsets.h"

#include <QSize>

class QPainter;
class TPaintBox;

// The pictures of the vertical alignments of the plate dialog: small
// vertical sections through a pile head with the plate (grey), the beam
// (blue) and the pile (orange, its head a black dot), the element axes
// dash-dotted and the offset a short coloured bar.
enum class TAlignmentPictureKind {
    PlatePile, // the plate against the pile heads
    BeamPlate, // the beam against the plate (plates and beams)
    BeamPile   // the beam against the pile heads (beams only)
};

QSize AlignmentPictureSize();
void PaintAlignment(QPainter& p, TAlignmentPictureKind kind, TCapAlignment alignment);
TPaintBox* NewAlignmentPicture(TAlignmentPictureKind kind, TCapAlignment alignment,
                               const char* name);
