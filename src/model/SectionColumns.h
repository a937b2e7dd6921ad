#pragma once

// Columns of a Sections row that the section editors, the moment-curvature
// engine and the analysis engine read or write by number.
namespace SectionColumn {
inline constexpr int Type = 1;
inline constexpr int Name = 2;
// The elastic values at the top of the section (model units: L1, F/L^2).
inline constexpr int Diameter = 3;
inline constexpr int Width = 5;
inline constexpr int Depth = 6;
inline constexpr int Area = 12;
inline constexpr int InertiaZZ = 13;
inline constexpr int InertiaYY = 14;
inline constexpr int GJ = 16;
inline constexpr int BendingMoment = 17; // the moment capacity (F-L)
inline constexpr int ShearCapacity = 18;
inline constexpr int Young = 38;
inline constexpr int CodeElastoPlastic = 19;
inline constexpr int CodeElastoPlastic2 = 39;
inline constexpr int Tapered = 20;
// The elastic values at the bottom of a tapered section.
inline constexpr int InertiaZZ1 = 31;
inline constexpr int InertiaYY1 = 32;
inline constexpr int BendingMoment1 = 35;
inline constexpr int Young1 = 37;
inline constexpr int AISCType = 40;
inline constexpr int AISCIndex = 41;
inline constexpr int AISCName = 42;
inline constexpr int Nonlinear = 44; // 1 for a nonlinear section
inline constexpr int Record = 45;    // the nested NLSections record
inline constexpr int RoundShape = 46;
inline constexpr int Rotate = 48;
inline constexpr int Perimeter = 49;
inline constexpr int SpecMomentCapacity = 51;
inline constexpr int MomentCapacityYY = 52;
inline constexpr int ShearCapacityZ = 54;
inline constexpr int PoissonIndex = 56;
} // namespace SectionColumn
