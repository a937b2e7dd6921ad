#pragma once

#include <array>

// The colour scale of every contour and legend of the 3D view: percent 0 to
// 100 (clipped) from dark blue (160) through blue, cyan, green and yellow to
// dark red (160), as red, green, blue on the 0 to 255 scale.
std::array<double, 3> ContourRamp(double temp);

// The percentage of value within min .. max (not clipped); 0 when the ends
// are equal.
double RangePercent(double value, double min, double max);
