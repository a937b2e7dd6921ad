#pragma once

#include <vector>

// Generated lists of axial thrusts (compression positive) between a
// compression end and a tension end.

// The least count of a generated list: 3 with the value 0 included, else 2.
int MinimumThrustCount(bool includeZero);

// n thrusts from the tension end to the compression end in equal steps. In
// the capacity mode both ends first move inward by 1 % of the range. With
// includeZero the list holds 0 (or the end nearest to it when both ends lie
// on one side) and each side of it is split in equal steps, the sides sharing
// the count by their lengths. Ends that are equal give that single thrust.
// n below the least count gives the least count of thrusts.
std::vector<double> GenerateThrusts(int n, double compression, double tension, bool capacity,
                                    bool includeZero);
