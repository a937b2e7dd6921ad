#pragma once

class TGroupData;

// The main window's copies of the model's cap definition, taken when a file
// has been opened and after the slab program's run, so that a run can tell
// whether the user has changed the cap since (the cap stiffness must then be
// computed again).
struct TKeptCapData {
    double CapL = 0.0;
    double CapW = 0.0;
    double CapD = 0.0;
    double CenterY = 0.0;
    double CenterZ = 0.0;
    int NelemY = 0;
    int NelemZ = 0;
    double CapYoung = 0.0;
    double CapPoisson = 0.0;
};

// Copies the nine values of the model.
void UpdateCapData(TKeptCapData& Kept, const TGroupData& Model);
// True when any of them differs from the model's (reals compared exactly).
bool ChangedCapData(const TKeptCapData& Kept, const TGroupData& Model);
