#pragma once

#include "app/MenuStates.h"

class TGroupData;

// The drop-down rule of the Data menu: from the model's options, counts and
// kind of cap to the enabled states, check marks, visibility and captions of
// its items. The set commands are enabled by the sets that exist, not by the
// options that use them: new sets come from the load dialogs, the section
// editor and the imports.
TMenuStates DataMenuStates(const TGroupData& model);
