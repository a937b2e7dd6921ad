#pragma once

#include <span>

// A value of a table of points (x ascending): straight between them, the
// first and last value beyond the ends. The chart factors and the tables of
// typical values read this way.
double TableLookup(std::span<const double> x, std::span<const double> y, double at);
