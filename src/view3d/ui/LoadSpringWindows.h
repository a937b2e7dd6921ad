#pragma once

#include "view3d/ui/OptionBoxWindow.h"

// "Show Loading Options": the loads of the current load case or combination
// that the 3D view draws, and how.
class TDlgShowLoads : public TOptionBoxWindow {
    Q_OBJECT
public:
    TDlgShowLoads();
};

// "Show Springs Options": the springs the 3D view draws, and how.
class TDlgShowSprings : public TOptionBoxWindow {
    Q_OBJECT
public:
    TDlgShowSprings();
};
