#pragma once

#include "app/RecentFiles.h"

#include <string>

// The user's settings that the main window keeps while the program runs: the
// program defaults of the analysis control options that every new load case
// and combination receives, the units of a new model, the working folder, the
// recent input files and the main window's placement. Each field starts at its default.
struct TProgramSettings {
    // Control-option defaults.
    int DefNumProcs = 0; // processors given to the engine; 0 lets the program choose
    int DefMAXFD = 100;  // iterations on the pile group
    int DefMAXIT = 100;  // iterations on one pile
    int DefConType = 0;  // 1: absolute cap deflection and rotation criteria too
    int DefAxialPiles = 0;
    int DefAdjustEI = 0;
    double DefTOLFD = 0.0001;        // relative equilibrium tolerance of the group
    double DefTOLFD1 = 0.0001;       // cap deflection, English (in)
    double DefTOLFD1SI = 0.00000254; // cap deflection, SI (m)
    double DefTOLFD2 = 0.000001;     // cap rotation (rad)
    double DefTOLP = 0.0001;         // pile deflection, English (in)
    double DefTOLPSI = 0.00000254;   // pile deflection, SI (m)
    double DefDELTAT = 1.0;          // initial step increment
    double DefDELTATMIN = 1.0;       // minimum step increment
    // The tolerances as last stored, in the user's decimal separator.
    std::string DefTOLFDStr, DefTOLFD1Str, DefTOLFD1SIStr, DefTOLFD2Str, DefTOLPStr, DefTOLPSIStr;

    // Units of a new model: 1 English, 2 SI. Follows the model last opened.
    int DefSIUnits = 1;

    // The main window's restored rectangle, used when DefWindowsPos is 1;
    // DefWindowsState 0 normal, 1 minimised, 2 maximised.
    int DefWindowsPos = 0;
    int DefWindowsState = 0;
    int DefBoundLeft = 0;
    int DefBoundTop = 0;
    int DefBoundWidth = 0;
    int DefBoundHeight = 0;

    // The working folder: where the open and save dialogs start.
    std::string CurDir;
    TRecentFiles RecentFiles;
};
