#pragma once

#include "section/SteelShapeDatabase.h"

// Where a steel-shape record holds the values the program reads: the US
// string of each (add SteelShapeSIOffset for its SI counterpart).
namespace ShapeField {
constexpr int Name = 1;
constexpr int Area = 5;
constexpr int Depth = 6;           // d of I-shapes, channels, tees and angles
constexpr int TubeHeight = 8;      // Ht
constexpr int TubeInnerDepth = 9;  // h
constexpr int Diameter = 10;       // OD
constexpr int FlangeWidth = 11;    // bf
constexpr int TubeWidth = 13;      // B, empty for a round tube
constexpr int Leg = 14;            // b: a tube's inner width, an angle's short leg
constexpr int InsideDiameter = 15; // ID of a pipe
constexpr int Web = 16;            // tw
constexpr int Flange = 19;         // tf
constexpr int AngleThickness = 21; // t
constexpr int Wall = 23;           // tdes
constexpr int CentroidX = 27;      // x
constexpr int CentroidY = 28;      // y
constexpr int Ixx = 38;
constexpr int Iyy = 42;
} // namespace ShapeField

// The database holds SI moments of inertia in 10^6 mm^4.
inline constexpr double SteelShapeMm4PerDatabaseUnit = 1000000.0;

// A pipe, or a tube without a width B (the US string decides in both unit
// systems).
inline bool IsRoundSteelShape(int family, const TSteelShapeDatabase::TRecord& record) {
    return family == sfPIPE || (family == sfHSS && record[ShapeField::TubeWidth].empty());
}
