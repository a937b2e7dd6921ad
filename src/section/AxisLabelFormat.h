#pragma once

#include <string>
#include <string_view>
#include <vector>

// Value formats of chart axes in the picture notation of the diagrams: "0" a
// digit always shown, "#" a digit shown when it counts, "," anywhere in the
// integer part groups thousands, "." the decimal point, and "E+" or "E-"
// followed by zeros an exponent (with "+" its sign is always written). Text
// between the digits and the exponent stands as written ("#.00 E+0" gives
// "1.23 E+6"). The decimal point shown is the user's; the thousands separator
// is "," (or "." where the decimal separator is ",").
namespace AxisFormat {
inline constexpr std::string_view Curvature = "#,##0.######";
inline constexpr std::string_view Exponent = "#.00 E+0";
inline constexpr std::string_view Plain = "#,###,##0.###";
} // namespace AxisFormat

std::string FormatAxisValue(double value, std::string_view format);

// The format of a curvature axis by the largest curvature shown, and of a
// moment, stiffness or force axis by its largest value (its magnitude).
std::string_view CurvatureAxisFormat(double largest);
std::string_view ValueAxisFormat(double largest);

// Axis ticks at a round step (1, 2 or 5 times a power of ten) that cover the
// values from low to high, about `count` steps apart; the first and last tick
// are the axis ends.
std::vector<double> RoundAxisTicks(double low, double high, int count = 6);
