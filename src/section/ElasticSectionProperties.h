#pragma once

#include "section/ElasticSectionFields.h"

// The properties of an elastic section computed from its shape, for one side
// (top or bottom) of the section. Each result is written into its field and
// read back before the next step, so that it carries the field's precision.

// Perimeter, area, the two moments of inertia, the polar inertia and GJ of
// section type 1 (round), 2 (rectangular), 3 and 4 (I sections); type 5 (a
// steel shape, whose other properties come from the shape) gets the polar
// inertia and GJ only; type 0 (general) and any other type nothing. In an SI
// model the polar inertia is taken in m^4 for GJ (mm^4 / 10^12), so that GJ
// is in kN-m^2 with the shear modulus in kN/m^2.
void CalculateSectionProperties(int sectiontype, bool siUnits, TSectionValues& side);

// The shear modulus E / 2 / (1 + nu) from the side's Young modulus and
// Poisson's ratio; false, and nothing changed, for a ratio of -1 or less,
// which gives no finite positive modulus.
bool ShearModulusFromPoisson(TSectionValues& side);
