#pragma once

// The quantities that the columns of a model workbook carry. Each has a unit
// caption, a formula that follows the Parameters sheet's units and force unit
// (UnitCaptions), and the factor by which an import brings a workbook value
// into the model's units (UnitFactors).
enum class TWorkbookQuantity {
    LengthFeet,                // (ft, m)
    LengthInches,              // (in, m)
    Displacement,              // (in, m)
    Rotation,                  // (rad)
    Force,                     // (lb or kips, kN)
    Moment,                    // (lb-in or kips-in, kN-m)
    RotationalSpring,          // (lb-in/rad, kN-m/rad)
    SpringPerLength,           // (lb/in, kN/m)
    SpringPerArea,             // (lb/in/in, kN/m/m)
    SpringPerVolume,           // (lb/in/in^2, kN/m/m^2)
    RotationalSpringPerLength, // (lb-in/in, kN-m/m)
    RotationalSpringPerArea,   // (lb-in/in^2, kN-m/m^2)
    Pressure,                  // (lb/in^2, kN/m^2)
};

inline constexpr int WorkbookQuantityCount = 13;
