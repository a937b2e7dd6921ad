#pragma once

#include "cap/CapTemplate.h"

// The template builders: a pile layout on a rectangular or circular grid,
// one circular pile section and pile property and, for a flexible cap, the
// plate and beam properties, the grid lines of the cap and its mesh, from the
// handful of numbers of the template dialog (already checked by it). They
// work on the global model (GroupData) and the main window's tables; the
// caller opens the 3D view afterwards.

// The template dialog's fields. Counts are given as entered and rounded
// here; lengths are in the model's L2 unless marked L1.
struct TModelTemplate {
    // 0 rectangular 2-D, 1 rectangular 3-D, 2 circular (3-D).
    int SectionType = 1;
    // 1 English, 2 SI.
    int DefUnits = 1;
    // "New from Template" (True) or "Modify Group Layout using Template".
    bool NewModel = true;
    // 0: define a new pile property; k > 0: use row k.
    int PropertyType = 0;
    // "Number of rows" and "Space Increment" in Y and Z; in the circular
    // layout nY rings of nZ piles, ring i at radius (i + 1) sY.
    double TargetY = 1.0;
    double TargetZ = 1.0;
    double ReferY = 0.0;
    double ReferZ = 0.0;
    // "Center of Pile Group": X is the pile-head elevation.
    double CenterX = 0.0;
    double CenterY = 0.0;
    double CenterZ = 0.0;
    // "Pile-Cap Dimensions".
    double CapL = 0.0;
    double CapW = 0.0;
    double CapT = 0.0;
    // "Pile Properties": length, diameter (L1), Young modulus, Poisson ratio.
    double PileLength = 0.0;
    double PileDiam = 0.0;
    double PileYoung = 0.0;
    double PilePoisson = 0.0;
    // "Flexible" cap (3-D layouts only).
    bool Flexible = false;
    // Mesh subdivisions: plate (beam) elements between piles and extra
    // elements at the ends, in Y and Z.
    double PlatesBetweenY = 1.0;
    double PlatesBetweenZ = 1.0;
    double PlateEndsY = 0.0;
    double PlateEndsZ = 0.0;
    double BeamsBetweenY = 1.0;
    double BeamsBetweenZ = 1.0;
    double BeamEndsY = 0.0;
    double BeamEndsZ = 0.0;
    // The plates and beams of a flexible cap; its NewModel is the template's.
    TCapTemplate Cap;
};

// The section properties of a new circular section of diameter D, or
// rectangular section of width w and depth h (L1), with Young modulus E and
// Poisson ratio v, into the 0-based row of Sections: Poisson ratio, shear
// modulus, area, inertias, polar moment, GJ (in kN-m^2 in SI models) and
// perimeter, and the dimensions.
void SetCircularSection(int row, double D, double E, double v);
void SetRectangularSection(int row, double w, double h, double E, double v);

// The grid lines of the cap (GridCoordinatesY and GridCoordinatesZ) of the
// template's layout and subdivisions.
void ComputeGridsYZ(const TModelTemplate& layout);

// "New from Template" and "Modify Group Layout using Template": the layout,
// its section and property and, when asked, its flexible cap; marks the
// model changed. False, with the reason shown and nothing changed, when the
// tables cannot hold what the template makes. A cap mesh larger than the cap
// tables is reported and left out; the rest is built.
bool NewFromTemplate(const TModelTemplate& layout);

// The cap-plate dialog's flexible cap for the current piles, on the grid
// lines the dialog has filled, at the lowest pile head; marks the model
// changed. False, with the reason shown, as above.
bool NewPileCapFromTemplate(const TCapTemplate& cap);
