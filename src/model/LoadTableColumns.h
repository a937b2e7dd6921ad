#pragma once

// Column positions of the load-case and combination tables and of the nested
// tables their rows hold. Load case k is row k - 1 of LoadCases, combination
// m row m - 1 of LoadComb. A count column says how many rows of its nested
// table are in use; 0 means none, whatever rows the table still holds.

// LoadCases.
namespace CaseCol {
constexpr int Index = 0;  // kept 0
constexpr int Status = 1; // analysis status, set by the results reading
constexpr int NumProcs = 2;
constexpr int Cyclic = 3; // 1 static, 0 cyclic p-y curves
constexpr int NumberCycles = 4;
constexpr int MaxIterGroup = 5;
constexpr int MaxIterPile = 6;
constexpr int TolEquilibrium = 7;
constexpr int TolPileDeflection = 8; // a length
constexpr int InitialStep = 9;
constexpr int MinimumStep = 10;
constexpr int Name = 11;
constexpr int LoadType = 12;
constexpr int FoundStiffNumber = 13; // count of FoundStiff
constexpr int ComputeStiff = 14;
constexpr int DiagonalStiff = 15;
constexpr int ConcLoadNumber = 16; // count of ConcLoads
constexpr int DistLoadNumber = 17; // count of DistLoads
constexpr int DistLoadKode = 18;
constexpr int ConcLoads = 19;  // ConLoadCases
constexpr int DistLoads = 20;  // DistLoadCases
constexpr int FoundStiff = 21; // FoundStiff: the factors in column 0
constexpr int PrintingCode = 22;
constexpr int PrintingIncrement = 23;
constexpr int ScaleFactor = 24;
constexpr int ConType = 25;          // 1: absolute cap criteria too
constexpr int TolCapDeflection = 26; // a length
constexpr int TolCapRotation = 27;
constexpr int AxialPiles = 28;
constexpr int RunAnalysis = 29; // 0 analysed, 1 skipped
constexpr int OutputVars = 30;  // OutputVarTable
constexpr int SpecifiedDisp = 31;
constexpr int DispLoads = 32; // DispLoadCases
constexpr int AdjustEI = 33;
constexpr int PushOverKode = 34;
constexpr int PushOverNumber = 35;  // count of PushOverFactors
constexpr int PushOverFactors = 36; // FoundStiff: the factors in column 0
constexpr int ConstantUx = 37;      // ... to ConstantSM = 44
constexpr int ConstantSM = 44;
constexpr int SoilMoveNumber = 45;
constexpr int SoilMoves = 46; // DistLoadCases
constexpr int NodalDispNumber = 47;
constexpr int NodalDisps = 48; // NodalDispPlates
constexpr int PlateLoadNumber = 49;
constexpr int PlateLoads = 50; // DistLoadPlates
constexpr int PlateSpringNumber = 51;
constexpr int PlateSprings = 52; // DistSpringPlates
constexpr int NodalLoadNumber = 53;
constexpr int NodalLoads = 54; // NodalConcLoads
constexpr int NodalSpringNumber = 55;
constexpr int NodalSprings = 56; // NodalConcSprings
constexpr int BeamLoadNumber = 57;
constexpr int BeamLoads = 58; // DistLoadBeams
constexpr int BeamSpringNumber = 59;
constexpr int BeamSprings = 60; // DistSpringBeams
constexpr int BeamConcLoadNumber = 61;
constexpr int BeamConcLoads = 62; // ConcLoadBeams
} // namespace CaseCol

// LoadComb.
namespace CombCol {
constexpr int Index = 0;
constexpr int Status = 1;
constexpr int NumProcs = 2;
constexpr int Cyclic = 3;
constexpr int NumberCycles = 4;
constexpr int MaxIterGroup = 5;
constexpr int MaxIterPile = 6;
constexpr int TolEquilibrium = 7;
constexpr int TolPileDeflection = 8;
constexpr int InitialStep = 9;
constexpr int MinimumStep = 10;
constexpr int Name = 11;
constexpr int MomentFactor = 12; // resistance factors of the demand/capacity ratios
constexpr int ShearFactor = 13;
constexpr int CaseNumber = 14; // count of Cases
constexpr int Cases = 15;      // CombCase
constexpr int PrintingCode = 16;
constexpr int PrintingIncrement = 17;
constexpr int ConType = 18;
constexpr int TolCapDeflection = 19;
constexpr int TolCapRotation = 20;
constexpr int AxialPiles = 21;
constexpr int RunAnalysis = 22;
constexpr int OutputVars = 23; // OutputVarTable
constexpr int AdjustEI = 24;
} // namespace CombCol

// CombCase: one case of a combination.
namespace CombCaseCol {
constexpr int Case = 0; // 1-based load case, 0 none
constexpr int Factor = 1;
} // namespace CombCaseCol

// DistLoadCases: one distributed load (LoadCases column 20) or soil movement
// (column 46) of a case.
namespace DistCol {
constexpr int Case = 0;  // the 1-based case that holds the row
constexpr int Axes = 1;  // distributed loads: 0 local, 1 global; soil movements: 0 global, 1 local
constexpr int Piles = 2; // the designator: a pile number, "ALL" or a set name
constexpr int End = 3;
constexpr int Incr = 4;
constexpr int SetY = 5; // 1-based set of DistLoadDataSet or SoilMoveDataSet; 0 none
constexpr int FactorY = 6;
constexpr int SetZ = 7;
constexpr int FactorZ = 8;
} // namespace DistCol

// ConLoadCases: one concentrated load at the pile cap (LoadCases column 19):
// the six components Fx, Fy, Mz, Fz, My, Mx, then the point of application.
namespace ConcLoadCol {
constexpr int Components = 0; // the first of six
constexpr int PointX = 6;     // then Y and Z
} // namespace ConcLoadCol

// DispLoadCases: the specified-load record of a rigid cap (row 0 of LoadCases
// column 32). Per component, in the order X, Y, RZ, Z, RY, RX: its kind, then
// the pair (displacement or rotation, force or moment); then the point.
namespace DispLoadCol {
constexpr int Kinds = 0;   // the first of six kinds: 0 displacement, 1 force
constexpr int Values = 6;  // component c: its displacement at 6 + 2c, its force at 7 + 2c
constexpr int PointX = 18; // then Y and Z
constexpr int KindDisplacement = 0;
constexpr int KindForce = 1;
} // namespace DispLoadCol

// OutputVarTable: the flags edited, stored and copied; the others keep their
// defaults.
constexpr int StoredOutputVars = 25;
