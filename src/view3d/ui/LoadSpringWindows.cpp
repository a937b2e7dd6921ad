/*
 * Creates the loading and springs windows by passing the shared option window a name, kind and
 * existence flag.
 */
#include "view3d/ui/LoadSpringWindows.h"

TDlgShowLoads::TDlgShowLoads()
    : TOptionBoxWindow("DlgShowLoads", TOptionWindow::Loading, &T3DViewRecord::DrawLoadingExists) {}

TDlgShowSprings::TDlgShowSprings()
    : TOptionBoxWindow("DlgShowSprings", TOptionWindow::Springs,
                       &T3DViewRecord::DrawSpringsExists) {}
