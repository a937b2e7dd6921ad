#include "loads/NamedSetsWindow.h"

// The 3D view is not part of the program yet: there is no view, so no
// named-sets window to show.

bool V3DExists() {
    return false;
}

void DefineSets(int /*settype*/) {}
