#pragma once

#include "app/MenuStates.h"

#include <string>
#include <unordered_set>

// The drop-down rule of the Graphs menu: from the model's analysis mode and
// curve options, the result flags and the graphs that hold data to the
// visibility and enabled state of its items. Items the rule does not name
// keep their state.
struct TGraphsMenuInput {
    int K2D3D = 3;
    int KLP = 0;
    int KAX = 0;
    int KTM = 0;
    bool VersionGT7 = false;
    bool ShowOutput = false;
    bool ShowGener = false;
    bool ShowBend = false;
    bool ShowStiff = false;
    bool ShowFlexi = false;
    bool ShowPush = false;
    bool ShowInter = false;
    // The names of the graphs that hold data (ToolBarSources' GraphsWithData).
    std::unordered_set<std::string> GraphsWithData;
};

TMenuStates GraphsMenuStates(const TGraphsMenuInput& in);
