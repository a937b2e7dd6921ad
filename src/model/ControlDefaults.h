#pragma once

// The program defaults of the analysis control options that every new load
// case and combination receives. The user's settings keep them between runs
// (app/ProgramSettings.h); each field starts at its default (that of the first
// run).
struct TControlDefaults {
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
};
