#pragma once

#include "plots/PushOverVariables.h"

#include <string>

// The variables of the special plots as the conversion names and scales
// them: a pile variable by its code in the full list of the model's
// dimension, the cap force (vertical axis) and cap movement (horizontal
// axis) by their position. A code outside a table names nothing: an empty
// caption, kind None.
TPushOverVariable SpecialPileVariable(bool threeD, int code);
TPushOverVariable SpecialCapForce(bool threeD, int code);
TPushOverVariable SpecialCapMovement(bool threeD, int code);

// The window's caption of a pile variable ("Axial Force vs Distance");
// empty for a code outside the table.
std::string SpecialPileTitle(bool threeD, int code);
