#pragma once

#include <limits>
#include <vector>

// The resistance of a load-transfer curve and its slope at one deflection.
struct TCurveValue {
    double P = 0.0;
    double Tangent = 0.0;
};

// "No limit": the ultimate value of a curve that grows without bound.
inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();

// A load-transfer curve of the soil at one point of a pile, built once with
// every constant of its depth and evaluated in closed form: a p-y curve
// (resistance per length against lateral deflection), a t-z or q-w curve
// (unit resistance against axial displacement), a torsion curve (torque per
// length against twist) or a head spring. Units are the engine's.
class TSoilCurve {
public:
    virtual ~TSoilCurve() = default;

    // The resistance and its slope at the deflection y, of either sign. The
    // slope is finite everywhere: where the curve starts with an infinite
    // slope, below a small deflection of the curve's scale it is the secant
    // line through that point, so that Newton iterations never meet it and
    // the slope is that of the resistance.
    virtual TCurveValue Evaluate(double y) const = 0;
    double P(double y) const { return Evaluate(y).P; }
    double Tangent(double y) const { return Evaluate(y).Tangent; }

    // The largest resistance the curve reaches at y >= 0 (kUnlimited when it
    // grows without bound).
    virtual double Ultimate() const = 0;
    // A deflection of the curve's own scale (y50, the deflection at the end
    // of its initial branch and the like), for starting secants.
    virtual double ReferenceDeflection() const = 0;
    // The deflections > 0 at which the curve changes its expression,
    // ascending; it is continuous there, its slope need not be.
    virtual std::vector<double> Breakpoints() const { return {}; }
    // Beyond this deflection the published curve ends and the curve holds
    // its last value (kUnlimited where the curve is defined everywhere).
    virtual double EndOfCurve() const { return kUnlimited; }
};

// A curve symmetric about the origin, p(-y) = -p(y): every p-y curve, the
// t-z and torsion curves.
class TOddCurve : public TSoilCurve {
public:
    TCurveValue Evaluate(double y) const final {
        if (y >= 0)
            return Positive(y);
        TCurveValue value = Positive(-y);
        value.P = -value.P;
        return value;
    }

protected:
    // The curve at y >= 0.
    virtual TCurveValue Positive(double y) const = 0;
};
