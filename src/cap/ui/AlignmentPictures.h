#pragma once

#include "cap/CapPlateOffsets.h"

#include <QSize>
#include <array>

class QLabel;
class QPainter;
class QVBoxLayout;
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

// The caption and the four pictures of one kind in a dialog, of which the
// picture of the chosen alignment shows: "Plate-Pile Head Alignment" (label
// "LabelPlatePile", pictures "ImagePlatePileMiddle" ...), "Beam-Plate Top
// Alignment" and "Beam-Pile Head Alignment".
class TAlignmentPictureSet {
public:
    // Adds the caption and the pictures to the layout.
    TAlignmentPictureSet(TAlignmentPictureKind kind, QVBoxLayout* layout);
    void Show(bool shown, TCapAlignment chosen);

private:
    QLabel* fLabel;
    std::array<TPaintBox*, 4> fPictures{};
};
