#pragma once

#include "SoilCurve.h"

#include <string_view>

// The parts of the p-y criterion of rock masses (Liang, Yang and Nusairat)
// that are at hand: the rock-mass modulus and strength of Hoek and Brown,
// and the hyperbolic curve. Its initial modulus Ki and ultimate resistance pu
// are not, so the model is not built (the layer is refused).

// The rock-mass modulus from the intact modulus (Hoek and Diederichs),
// undisturbed rock (D = 0): Em = Ei (0.02 + 1 / (1 + exp((60 - GSI) / 11))).
double RockMassModulus(double intactModulus, double gsi);

// The Hoek-Brown constants of the rock mass, undisturbed (D = 0).
struct THoekBrown {
    double Mb = 0.0; // mi exp((GSI - 100) / 28)
    double S = 0.0;  // exp((GSI - 100) / 9)
    double A = 0.0;  // 1/2 + (exp(-GSI / 15) - exp(-20 / 3)) / 6
};
THoekBrown HoekBrownConstants(double mi, double gsi);
// The major principal stress at failure: s3 + sci (mb s3 / sci + s)^a.
double HoekBrownStrength(const THoekBrown& constants, double intactStrength, double minorStress);

// The material index mi of a rock-type choice ("(igneous) granite, mi = 32"),
// 0 when the text names none.
double MaterialIndexOf(std::string_view choiceText);

// p = y / (1 / Ki + y / pu).
class THyperbolicCurve : public TOddCurve {
public:
    THyperbolicCurve(double initialModulus, double ultimate);

    double Ultimate() const override { return fUltimate; }
    double ReferenceDeflection() const override { return fUltimate / fModulus; }

protected:
    TCurveValue Positive(double y) const override;

private:
    double fModulus;
    double fUltimate;
};

// The two expressions of the criterion that are missing; declared so that the
// curve is completed in one place once they are at hand, and never called
// before then.
double RockMassInitialModulus(double rockMassModulus, double width, double poisson);
double RockMassUltimate(const THoekBrown& constants, double intactStrength, double stress,
                        double width, double depth);
