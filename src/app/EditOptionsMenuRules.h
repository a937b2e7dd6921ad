#pragma once

#include "app/MenuStates.h"
#include "app/ToolBarRules.h"

class TGroupData;
struct TProgramSettings;
struct T3DViewRecord;

// The drop-down rules of the Edit and Options menus and of the Options
// submenus: from the model, the 3D view (when one is open) and the program's
// user choices to the visibility, enabled state, check mark and some
// captions of their items.

struct TEditMenuInput {
    const TGroupData* Model = nullptr;
    // The open 3D view; nullptr while none is open.
    const T3DViewRecord* View = nullptr;
    // The rows of the named-set tables (each holds its "ALL" row).
    int PileSetRows = 1;
    int NodeSetRows = 1;
    int PlateSetRows = 1;
    int BeamSetRows = 1;
};

namespace EditOptionsMenuRules {

TMenuStates EditMenuStates(const TEditMenuInput& in);
TMenuStates OptionsMenuStates(const TGroupData& model, const TProgramSettings& choices);

// The Options submenus, each set as it opens.
TMenuStates UnitsMenuStates(const TGroupData& model);
TMenuStates ModeMenuStates(const TGroupData& model);
TMenuStates CapTypeMenuStates(const TGroupData& model);
TMenuStates SolverMenuStates(const TGroupData& model);
TMenuStates ReductionFactorMenuStates(const TGroupData& model);

// The pile-editing buttons after a change of the 3D view's selection: the
// move, copy, layout and delete buttons need a selection mode and a selected
// pile, the paste buttons in addition a pending copy.
TToolBarStates CopyToolButtonStates(const T3DViewRecord* view);

} // namespace EditOptionsMenuRules
