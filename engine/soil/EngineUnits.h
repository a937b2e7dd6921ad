#pragma once

#include <string_view>

// The units the engine computes in: inches and pounds in English models,
// metres and kilonewtons in SI models. The published correlations are
// stated in SI; these factors carry their constants into the engine's units.
struct TEngineUnits {
    bool SI = false;

    // Engine lengths in one metre, forces in one kilonewton.
    double Metre() const;
    double KiloNewton() const;
    // Engine stresses in one kilopascal; unit weights in one kN/m^3; moduli
    // of subgrade reaction (force per length^3) in one MN/m^3.
    double KiloPascal() const { return KiloNewton() / (Metre() * Metre()); }
    double KiloNewtonPerCubicMetre() const { return KiloPascal() / Metre(); }
    double MegaNewtonPerCubicMetre() const { return 1000.0 * KiloNewtonPerCubicMetre(); }
    // Atmospheric pressure (101.3 kPa, 14.7 psi).
    double Atmosphere() const { return 101.3 * KiloPascal(); }
};

// The factor that turns a value of a table column, in the model's units
// system, into the engine's units: English tables hold lengths in ft (L2),
// in (L, L1) and forces in lbs, kips (F1) or tons (F2), so that a unit
// weight in lb/ft^3 ("F/L2^3") is divided by 1728 and a stress in lb/ft^2
// ("F/L2^2") by 144; SI tables hold m (L, L2), mm (L1) and kN. Dimensionless
// strings ("", "DEG", "RADIAN") give 1.
double EngineUnitsFactor(std::string_view unitsString, bool si);
