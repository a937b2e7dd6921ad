#pragma once

#include <array>
#include <string_view>

struct TResultState;

// V3 := V1 x V2.
void V1V2V3(double V1X, double V1Y, double V1Z, double V2X, double V2Y, double V2Z, double& V3X,
            double& V3Y, double& V3Z);

// False for an empty text and for one that ends in an operator of an
// expression still being typed ("2*"), True otherwise.
bool CheckLastChar(std::string_view CoordX);

// The twelve values of the pile top results window, in the order
// displacements X, Y, Z, rotations X, Y, Z, forces X, Y, Z, moments X, Y, Z.
using TTopValues = std::array<double, 12>;

// The rigid cap's movement and load moved to point P (in the cap's length
// units: inches or metres): u + theta x P, theta, F and M - P x F.
TTopValues CapValuesAtPoint(const TResultState& r, const std::array<double, 3>& P);
