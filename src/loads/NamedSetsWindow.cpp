/*
 * Passes requests for the named-sets window on to the 3D view, if there is one.
 */
#include "loads/NamedSetsWindow.h"

#include "cap/ViewSelection.h"

bool V3DExists() {
    return ViewSelection() != nullptr;
}

void DefineSets(int settype) {
    if (TViewSelection* selection = ViewSelection())
        selection->View().DefineSets(settype);
}
