#pragma once

#include <string>

// The unit labels of the graphs' axes. A graph's unit string is made of the
// tokens F, F1, F2 (forces) and L, L1, L2 (lengths) between other text
// ("F-L/rad", "F/L^2"); only one kind of force token and one kind of length
// token is turned into its label in one string: F2 before F1 before F, L2
// before L1 before L. With Units 3 the string stays as written.
//
//   token  Units 1 (English)  Units 2 (SI)
//   F      lbs                kN
//   F1     kips               kN
//   F2     tons               kN
//   L      in                 m
//   L1     in                 mm
//   L2     ft                 m
std::string ReplaceUnitTokens(const std::string& units, int Units);

// An axis title: the caption followed by " (", the unit label and ")", or the
// caption alone when the unit string is empty.
std::string AxisTitle(const std::string& caption, const std::string& units, int Units);
