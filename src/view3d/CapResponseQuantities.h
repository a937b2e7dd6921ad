#pragma once

#include "view3d/ContourQuantities.h"

#include <string>
#include <vector>

// The quantities of the pile-head response by axes mode (0 local, 1 global,
// 2 reduction factors): the items of the response window's list, whose
// position is the quantity index, and the units text beside each.

// "None" first; the reduction factors whatever the model.
const std::vector<std::string>& CapResponseItems(bool twoD, int local);
// "" for "None", the reduction factors and any index outside the list.
std::string CapResponseUnits(bool twoD, int local, int index, TResultUnits units);
