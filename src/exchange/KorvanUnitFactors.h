#pragma once

#include <optional>
#include <string>

// The factors that bring the numbers of a single-pile report into the model's
// base units (English: lbs, inches, feet; SI: kN, metres).

// Moment-curvature curves, chosen by the thrust unit the report prints: a
// stored thrust is thrust × Force, a moment moment × Length × Force, a
// curvature curvature / Length.
struct TMomentCurvatureFactors {
    double Force = 1;
    double Length = 1;
};

// "kN", "kips", "lbs" or "lb" (exact, case-sensitive); none for any other
// unit text, which the import refuses.
std::optional<TMomentCurvatureFactors> MomentCurvatureFactors(bool modelSI,
                                                              const std::string& thrustUnit);

// p-y curves, chosen by the depth unit the report prints: a stored depth is
// depth × Depth, a deflection y × Length, a soil reaction p × Force / Length.
// Only "m" into an English model and "ft" into an SI model convert; any
// other text keeps the numbers as read.
struct TPYCurveFactors {
    double Force = 1;
    double Length = 1;
    double Depth = 1;
};

TPYCurveFactors PYCurveFactors(bool modelSI, const std::string& depthUnit);

// Input files, chosen by the unit code of their "Units" line: a force times
// Force, a length (inch, metre) times Length, a depth or segment length
// (foot, metre) times Depth, a section dimension (inch, millimetre) times
// Section. Only "US" into an SI model and "SI" into an English model
// convert; any other code keeps the numbers as read.
struct TKorvanInputFactors {
    double Force = 1;
    double Length = 1;
    double Depth = 1;
    double Section = 1;
};

TKorvanInputFactors InputFileFactors(bool modelSI, const std::string& unitCode);
