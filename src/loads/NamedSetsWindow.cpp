#include "loads/NamedSetsWindow.h"

#include "view3d/Dlg3DView.h"

bool V3DExists() {
    return Dlg3DView() != nullptr;
}

void DefineSets(int settype) {
    if (TDlg3DView* view = Dlg3DView())
        view->DefineSets(settype);
}
