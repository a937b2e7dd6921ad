#pragma once

#include "app/MenuStates.h"
#include "app/ToolBarInput.h"

// The drop-down rules of the View, Show 3D View and 3D View Results menus and
// of the Show 3D View submenus: from the state of the model, the results, the
// 3D view and the toolbar to the visibility, enabled state, check mark and
// some captions of their items. Each opening of a menu recomputes them.

// The pressed state of the selection buttons of the toolbar.
struct TSelectButtonsDown {
    bool SelectMode = false;
    bool Selectpiles = false;
    bool SelectNodes = false;
    bool SelectPlates = false;
    bool SelectBeams = false;
};

struct TView3DMenuInput {
    // The model, the result flags, the 3D view with its record and the
    // toolbar groups' flags, as the toolbar rules read them.
    TToolBarInput Tools;
    // The top view is open.
    bool TopExists = false;
    // The number of piles the open view draws (0 while none is open).
    int NumberPile = 0;
    TSelectButtonsDown Down;
};

namespace View3DMenuRules {

// View menu: the 3D and top view items, the toolbar switches, and the view
// commands shown while the 3D view is active.
TMenuStates ViewMenuStates(const TView3DMenuInput& in);

// Show 3D View menu: what the view draws and can draw for the model's kind
// of cap and analysis mode, the captions of the hiding submenu, and the
// result items as the 3D View Results menu sets them.
TMenuStates View3DOptionsStates(const TView3DMenuInput& in);

// 3D View Results menu: each result window enabled when its results exist.
TMenuStates View3DResultsStates(const TToolBarResults& results);

// The Show 3D View submenus.
TMenuStates SpringsFlexibleCapStates(const T3DViewRecord& view);
TMenuStates LoadingFlexibleCapStates(const T3DViewRecord& view);
TMenuStates PileCapGeometryStates(const T3DViewRecord& view);
TMenuStates HighLightAllStates(const TSelectButtonsDown& down);

// The items the 3D view shows once it is open: its File menu items, its two
// menus and the Show 3D View items that every model has (the layer labels
// while the soil layers are ticked).
TMenuStates Open3DViewStates(bool soilLayersTicked);

} // namespace View3DMenuRules
