#pragma once

#include "BeamColumn.h"
#include "soil/PileSoilProfile.h"

#include <vector>

// Where a beam-column of the elements meets the soil: the distances along
// the pile of the two Gauss points of every element, from the head down,
// then the tip. A pile's soil profile is built at these stations.
std::vector<double> BeamColumnStations(double length, int elements);

// The axial and torsional shape of a pile's section at the soil: the
// perimeter that carries side friction and the area of the tip.
struct TPileShaft {
    double Perimeter = 0.0;
    double TipArea = 0.0;
};

// Sets the laws of the beam-column from the soil of its pile, built at the
// stations of BeamColumnStations: the p-y curves of its bending planes and,
// where they are generated, the t-z curves times the perimeter, the torsion
// curves, and the q-w curve times the tip area with the base torque at the
// tip; the user's head curves of its sets in place of the soil of the axial
// column and of the shaft. The soil must outlive the beam-column.
void SetSoilLaws(const TPileSoilProfile& soil, const TPileShaft& shaft, TBeamColumnSpec& spec);
