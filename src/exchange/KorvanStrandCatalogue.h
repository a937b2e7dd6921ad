#pragma once

#include <string>

// The prestressing strands that single-pile input files name by a strand
// type and a size index (both counted from 1): the nominal diameter, the
// cross-section area and the ultimate strength fu. Inch units (in, in^2,
// psi), or millimetre and kilopascal units when the file's unit code ss2 is
// exactly "SI". A type or size that the catalogue does not hold, 0 among
// them (user-defined), gives 0.
double GetDiamStrand(int index, int indx, const std::string& ss2);
double GetAreaStrand(int index, int indx, const std::string& ss2);
double GetFuStrand(int index, const std::string& ss2);
