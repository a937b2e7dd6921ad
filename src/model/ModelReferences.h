#pragma once

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <string>

// Numbers in the model's tables that name rows of other tables: the pile
// property type of a pile, the cross section of a pile segment, the curve
// sets and reduction-factor sets of a pile (where their options use them)
// and the section of a plate. A number names a row when it lies between 1
// and the rows the target table holds (at least its MinRows, which every
// table keeps), or is 0 where 0 means "none".
//
// The message naming the first number that names no row, empty when every
// one does. Opening a file reports it once the whole file has been read;
// most targets come later in the file than the numbers naming them, and a
// model may hold such a number when a row was deleted after it was named.
std::string CheckTableReferences(const TGroupData& Model, const TMainTables& Tables);
