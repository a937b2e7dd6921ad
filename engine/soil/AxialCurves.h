#pragma once

#include "EngineUnits.h"
#include "PointCurve.h"
#include "SoilModels.h"

#include <memory>

// The axial and torsional load-transfer curves generated from the soil (API
// shapes), per unit area of the shaft and of the base; the pile multiplies
// them by its perimeter and base area.

// The t-z curve: unit side friction against the axial displacement, the
// same in tension. Clay: t / f_max = 0.30, 0.50, 0.75, 0.90, 1.00 at
// z / b = 0.0016, 0.0031, 0.0057, 0.0080, 0.0100, down to the residual 0.9
// at 0.0200 and beyond. Sand: straight to f_max at 0.1 in (2.54 mm), held.
std::unique_ptr<TPointCurve> MakeSideFrictionCurve(TSideShape shape, double sideFriction,
                                                   double width, const TEngineUnits& units);

// The q-w curve: unit tip resistance against the tip displacement, Q / Qp =
// 0.25, 0.50, 0.75, 0.90, 1.00 at w / b = 0.002, 0.013, 0.042, 0.073,
// 0.100, held beyond; no tension.
std::unique_ptr<TPointCurve> MakeTipCurve(double tipResistance, double width);

// The torque per length a station of the shaft takes at the twist theta: the
// unit side friction of its t-z curve at the tangential displacement
// theta b / 2, on the perimeter pi b and the lever b / 2 (pi b^2 / 2). At
// the base, (2/3) of the tip's friction over the base area pi b^2 / 4 at
// the lever b / 2 (a uniform shear): pi b^3 / 12.
class TTorsionCurve : public TOddCurve {
public:
    // sideFriction: the station's t-z curve, kept by the caller for the
    // life of this curve.
    TTorsionCurve(const TSoilCurve& sideFriction, double width, bool base);

    double Ultimate() const override;
    double ReferenceDeflection() const override;
    std::vector<double> Breakpoints() const override;

protected:
    TCurveValue Positive(double theta) const override;

private:
    const TSoilCurve& fSide;
    double fLever;
    double fFactor;
};
