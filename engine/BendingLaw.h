#pragma once

#include <memory>
#include <vector>

// The bending moment of a section at a curvature and its slope (the tangent
// EI), for the axial force (compression positive).
struct TBendingValue {
    double Moment = 0.0;
    double Tangent = 0.0;
};

// How a section bends: elastic, or along moment-curvature curves. Evaluate
// returns False past the end of the curve, where the section has no moment
// to give (a capacity of the pile).
class TBendingLaw {
public:
    virtual ~TBendingLaw() = default;
    virtual bool Evaluate(double curvature, double axial, TBendingValue& value) const = 0;
};

class TElasticBending final : public TBendingLaw {
public:
    explicit TElasticBending(double ei) : fEI(ei) {}
    bool Evaluate(double curvature, double, TBendingValue& value) const override {
        value = {fEI * curvature, fEI};
        return true;
    }

private:
    double fEI;
};

// One moment-curvature curve: points from (0, 0) with ascending curvature,
// straight between them; for a negative curvature its mirror, or the
// second curve when the section is not symmetric.
struct TMomentCurvature {
    std::vector<double> Curvature;
    std::vector<double> Moment;
};

// Moment-curvature curves at ascending axial forces (the thrusts of a bending
// report), straight between the two around the axial force and held at the
// outermost thrusts; no moment past the end of a curve.
class TCurveBending final : public TBendingLaw {
public:
    struct TThrust {
        double Axial = 0.0;
        TMomentCurvature Positive;
        // Empty: the mirror of the positive curve.
        TMomentCurvature Negative;
    };
    explicit TCurveBending(std::vector<TThrust> thrusts);

    bool Evaluate(double curvature, double axial, TBendingValue& value) const override;

private:
    std::vector<TThrust> fThrusts;
};

// An elastic section that yields at its moment capacity and holds it at any
// larger curvature: a plastic hinge, without stiffness while it turns.
class TElastoPlasticBending final : public TBendingLaw {
public:
    TElastoPlasticBending(double ei, double capacity) : fEI(ei), fCapacity(capacity) {}
    bool Evaluate(double curvature, double, TBendingValue& value) const override;

private:
    double fEI;
    double fCapacity;
};
