// The moment-curvature report of one axis and direction: the thrusts, each
// thrust's curve with its strains, stresses and run messages, the optional
// elasto-plastic curve and the summary of nominal moment capacities. Forces,
// moments, stresses and stiffnesses are written in the units shown (kips
// where the model shows them); curvatures and strains as computed.
#include "section/MCEngine.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <cmath>

namespace {

// Five blanks stand before each printed line that is not empty, so the heads, rules and value rows
// share one left edge.
const std::string kIndent(5, ' ');
// As wide as kFailMark, so a marked and an unmarked head line keep their text in the same columns.
const std::string kNoMark(5, ' ');
const std::string kFailMark = "  *  ";
const std::string kRule(80, '-');
// Below this a curvature counts as the origin of the curve.
constexpr double kZeroCurvature = 1e-10;

// Units of the report: SI, English with kips, English with pounds.
enum TReportUnits { ruSI = 0, ruKips = 1, ruPounds = 2 };

// The column heads of a section family: two caption lines, one unit line per
// system and the rule under them.
struct TFamilyHeads {
    const char* Caption;
    const char* Caption2;
    // Indexed by TReportUnits, so the three strings must stand in the order SI, kips, pounds.
    const char* Units[3];
    const char* Rule;
};

// Nine columns of 14 characters, one blank and 13 dashes, which is the width Field gives a value;
// the short rule at the end stands under "Msg". A family that uses this rule must print exactly
// nine values in a row.
const char* const kRule9 = " ------------- ------------- ------------- ------------- ------------- "
                           "------------- ------------- ------------- -------------  ---";
const char* const kCaption2B = "   Curvature      Moment       Stiffness       N Axis        Strain  "
                               "      Strain        Stress        Stress     Msg";
const char* const kRuleB = " ------------- ------------- ------------- ------------- ------------- "
                           "------------- ------------- -------------  ---";
// A macro because the Units array inside TFamilyHeads needs a braced list and cannot be
// initialized from another array. Families B and F share it, and it is undefined again right after
// the table.
#define TORVI_UNITS_B                                                                              \
    {"     rad/m         kN-m          kN-m2           m            m/m           m/m           "  \
     "kPa           kPa          ",                                                                \
     "    rad/in.       in-kip        kip-in2          in          in/in         in/in          "  \
     "ksi           ksi          ",                                                                \
     "    rad/in.       in-lb          lb-in2          in          in/in         in/in          "  \
     "psi           psi          "}
#define TORVI_UNITS_D                                                                              \
    {"     rad/m         kN-m          kN-m2           m            m/m           m/m           "  \
     "kPa           kPa           kPa          ",                                                  \
     "    rad/in.       in-kip        kip-in2          in          in/in         in/in          "  \
     "ksi           ksi           ksi          ",                                                  \
     "    rad/in.       in-lb          lb-in2          in          in/in         in/in          "  \
     "psi           psi           psi          "}
const char* const kCaption2D = "   Curvature      Moment       Stiffness       N Axis        Strain  "
                               "      Strain        Stress        Stress        Stress     Msg";

// Families A to G: the report's columns by section kind.
const TFamilyHeads kFamilyHeads[] = {
    {"    Bending       Bending       Bending       Depth to      Max Conf      Max Comp      Max "
     "Tens    Max Concrete   Max Reinf    Run",
     "   Curvature      Moment       Stiffness       N Axis        Strain        Strain        "
     "Strain        Stress        Stress     Msg",
     {"     rad/m         kN-m          kN-m2           m            m/m           m/m           "
      "m/m           kPa           kPa          ",
      "    rad/in.       in-kip        kip-in2          in          in/in         in/in         "
      "in/in          ksi           ksi          ",
      "    rad/in.       in-lb          lb-in2          in          in/in         in/in         "
      "in/in          psi           psi          "},
     kRule9},
    {"    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
     "Concrete   Max Reinf    Run",
     kCaption2B, TORVI_UNITS_B, kRuleB},
    {"    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
     "Concrete   Max Reinf     Max Casing    Max Sect.    Run",
     "   Curvature      Moment       Stiffness       N Axis        Strain        Strain        "
     "Stress        Stress        Stress        Stress     Msg",
     {"     rad/m         kN-m          kN-m2           m            m/m           m/m           "
      "kPa           kPa           kPa           kPa          ",
      "    rad/in.       in-kip        kip-in2          in          in/in         in/in          "
      "ksi           ksi           ksi           ksi          ",
      "    rad/in.       in-lb          lb-in2          in          in/in         in/in          "
      "psi           psi           psi           psi          "},
     " ------------- ------------- ------------- ------------- ------------- ------------- "
     "------------- ------------- ------------- -------------  ---"},
    {"    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
     "Concrete   Max Reinf     Max Casing   Run",
     kCaption2D, TORVI_UNITS_D, kRule9},
    // The steel section takes the place of the casing in the last column.
    {"    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
     "Concrete   Max Reinf     Max Sect.    Run",
     kCaption2D, TORVI_UNITS_D, kRule9},
    {"    Bending       Bending       Bending       Depth to      Max Comp      Max Tens    Max "
     "Concrete   Max Strand   Run",
     kCaption2B, TORVI_UNITS_B, kRuleB},
    {"    Bending       Bending       Bending       Depth to      Max Comp     Max Steel    Run",
     "   Curvature      Moment       Stiffness       N Axis        Strain        Stress     Msg",
     {"     rad/m         kN-m          kN-m2           m            m/m           kPa          ",
      "    rad/in.       in-kip        kip-in2          in          in/in          ksi          ",
      "    rad/in.       in-lb          lb-in2          in          in/in          psi          "},
     " ------------- ------------- ------------- ------------- ------------- -------------  ---"},
};
#undef TORVI_UNITS_B
#undef TORVI_UNITS_D

// The enumerators are the row numbers of kFamilyHeads, so a family added or moved here must be
// added or moved there too, and needs its case in WriteValuesCurve.
enum TFamily { fmA, fmB, fmC, fmD, fmE, fmF, fmG };

// One value column: two blanks and the value in 12 characters.
std::string Field(double value, int decimals) {
    return "  " + FloatToTextFixed(value, decimals, 12);
}

// As wide as the result of Field, so a value left out does not shift the columns to its right.
const std::string kBlankField(14, ' ');

// Decimals of a moment by its size; the negative rungs only away from the
// origin.
int MomentDecimals(double M, bool atOrigin) {
    // The rungs run from the largest magnitude inwards, because a moment below -1e8 would pass the
    // later tests as well. The decimals shrink as the digits grow, to fill the 12 characters of a
    // field: -2500000 gets 3 decimals and becomes "-2500000.000", sign included.
    if (!atOrigin) {
        if (M < -1e8)
            return 1;
        if (M < -1e7)
            return 2;
        if (M < -1e6)
            return 3;
        if (M < -1e5)
            return 4;
        if (M < 0)
            return 5;
    }
    // Positive moments need no place for a sign and so get one decimal more than negative ones of
    // the same size: 2500000 gets 4 and becomes "2500000.0000". A negative moment at the origin
    // also lands here and takes 6 decimals.
    if (M < 1e5)
        return 6;
    if (M < 1e6)
        return 5;
    if (M < 1e7)
        return 4;
    if (M < 1e8)
        return 3;
    return 2;
}

// Chosen for the 12 characters of a field, like the decimals of a moment. In SI 99999999.999 still
// fits with 3 decimals and 1e8 drops to 2; in both English systems 9999999999.9 fits with 1 and
// 1e10 drops to none. The negative limits are ten times smaller to leave room for the sign.
int StiffnessDecimals(double EI, bool si) {
    if (si)
        return EI <= -1e7 ? 2 : EI < 1e8 ? 3 : 2;
    return EI <= -1e9 ? 0 : EI < 1e10 ? 1 : 0;
}

const char* AxisWord(int kodeaxis) {
    return kodeaxis == 0 ? "Z Axis, " : "Y Axis, ";
}

} // namespace

// WriteThrustHead takes the column heads from this family and WriteValuesCurve the values, so both
// must see the same section fields during a report. The confined strain column appears only for
// the two plain concrete kinds with iconfined 1. A cased kind is sorted by what it really holds:
// with neither casing nor steel it prints as family B, with steel alone as E.
int TMCEng::ReportFamily() const {
    switch (isection) {
    case nkRectangularConcrete:
    case nkRoundConcrete:
        return iconfined == 1 ? fmA : fmB;
    case nkRoundCased: {
        const bool steel = isteel >= 1;
        if (HasCasing())
            return steel ? fmC : fmD;
        return steel ? fmE : fmB;
    }
    case nkRoundPrestressed:
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        return fmF;
    default:
        return fmG;
    }
}

// SI wins over fKips, which only chooses between the two English systems. The result indexes every
// units array in the report, so those arrays follow the order of TReportUnits.
int TMCEng::ReportUnits() const {
    return kodeunits == 2 ? ruSI : fKips ? ruKips : ruPounds;
}

// Empty when fKSYMEI is 0; the titles then name the axis alone.
std::string TMCEng::DirectionWord(int negative) const {
    if (fKSYMEI == 0)
        return {};
    return negative == 1 ? "Negative" : "Positive";
}

void TMCEng::WriteTitle(int negative, int kodeaxis, TTextFileWriter& file) const {
    static const char* const thrustUnits[] = {"                     kN         ",
                                              "                    kips        ",
                                              "                     lbs        "};
    file.WriteLine(kIndent + kRule);
    file.WriteLine(kIndent +
                   "    Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    file.WriteLine(kIndent + std::string(20, ' ') + "Section: " + std::to_string(sectionnumber) +
                   " (" + sectionname + ")," + " " + AxisWord(kodeaxis) +
                   DirectionWord(negative));
    file.WriteLine(kIndent + kRule);
    file.WriteLine("");
    file.WriteLine(kIndent + "Input Axial Thrust Forces:");
    file.WriteLine(kIndent + "--------------------------");
    file.WriteLine("");
    file.WriteLine(kIndent + "Number of Axial Thrust Force Values = " + std::to_string(nthrust));
    file.WriteLine("");
    file.WriteLine(kIndent + "   Number     Axial Thrust Force");
    file.WriteLine(kIndent + thrustUnits[ReportUnits()]);
    file.WriteLine(kIndent + "   ------     ------------------");
    // Each thrust is listed here, whether or not its curve succeeds, and thrusts must hold at
    // least nthrust values. The number t + 1 is the one the summary in WriteInteraction repeats.
    for (int t = 0; t < nthrust; ++t)
        file.WriteLine(kIndent + FloatToTextFixed(t + 1, 0, 7) + "     " +
                       FloatToTextFixed(Adjusted(thrusts[t]), 3, 16));
    file.WriteLine("");
}

namespace {

// Any status other than 2 reads as a numerical error, 0 included, so callers test for success
// before they ask for a line.
const char* ErrorLine(int status) {
    return status == 2 ? "* No convergence encountered, maximum number of iterations exceeded *"
                       : "* Numerical error encountered *";
}

} // namespace

// Shared head of WriteLabels and WriteCurveHead. Here t counts from 1, unlike the loops over the
// thrusts, hence the index t - 1. The number of points follows the comma of the unit text
// directly.
void TMCEng::WriteThrustHead(const std::string& mark, int npoints, int t,
                             const std::string& secondLine, TTextFileWriter& file) const {
    static const char* const units[] = {" kN ,", " kips ,", "  lbs ,"};
    file.WriteLine(kIndent + mark + "Axial Thrust Force =  " +
                   FloatToTextFixed(Adjusted(thrusts[t - 1]), 3, 10) + units[ReportUnits()] +
                   std::to_string(npoints) + mark);
    // Written even when empty, so the column heads stand at the same distance below the thrust
    // line with or without an error.
    file.WriteLine(secondLine);
    const TFamilyHeads& heads = kFamilyHeads[ReportFamily()];
    file.WriteLine(kIndent + heads.Caption);
    file.WriteLine(kIndent + heads.Caption2);
    file.WriteLine(kIndent + heads.Units[ReportUnits()]);
    file.WriteLine(kIndent + heads.Rule);
}

void TMCEng::WriteLabels(int status, int npoints, int t, TTextFileWriter& file) const {
    // Only 1 and 2 count as failures here. The head is then marked on both sides, and the error
    // comes below the column rule, where the values would have begun.
    const bool failed = status == 1 || status == 2;
    WriteThrustHead(failed ? kFailMark : kNoMark, npoints, t, "", file);
    if (!failed)
        return;
    file.WriteLine(kIndent + ErrorLine(status));
    file.WriteLine("");
    file.WriteLine("");
}

// A curve that ended early keeps its points; the error stands under the head,
// where a reader of the report expects one line before the column heads.
void TMCEng::WriteCurveHead(int status, int npoints, int t, TTextFileWriter& file) const {
    // Every status but 0 gets an error line here, while the thrust line stays unmarked because
    // points still follow.
    WriteThrustHead(kNoMark, npoints, t, status == 0 ? "" : kIndent + ErrorLine(status), file);
}

// Builds one row from left to right. The order and number of fields must match the captions of the
// section's family in kFamilyHeads, so a column changed in one place has to change in the other.
void TMCEng::WriteValuesCurve(TTextFileWriter& file, const TMCStepRecord& step) const {
    const int family = ReportFamily();
    // The stiffness and the neutral axis depth both divide by the curvature, so at the origin they
    // are left blank instead of becoming infinite or not a number.
    const bool atOrigin = std::fabs(step.curvature) <= kZeroCurvature;
    const double M = Adjusted(step.moment);
    std::string line = kIndent + Field(step.curvature, 9) + Field(M, MomentDecimals(M, atOrigin));
    if (atOrigin) {
        line += kBlankField + kBlankField;
    } else {
        // The secant stiffness from the origin to this point, not the slope of the curve. It is
        // taken from the adjusted moment and so needs no adjustment of its own: 1200 over 0.0001
        // gives 12000000.
        const double EI = M / step.curvature;
        const bool negative = mypkode == 1 || mypkode == 3;
        // With strain linear over the depth, the strain at the edge over the curvature is the
        // distance to the neutral axis: 0.003 / 0.0003 = 10. For mypkode 1 and 3 Getdepth is
        // added; with a curvature of -0.0003 and a depth of 40 this gives -10 + 40 = 30.
        double depth = std::fabs(step.compstrain) / step.curvature;
        if (negative)
            depth += Getdepth(mypkode);
        line += Field(EI, StiffnessDecimals(EI, kodeunits == 2)) + Field(depth, 7);
    }
    if (family == fmA)
        line += Field(step.confstrain, 7);
    line += Field(step.compstrain, 7);
    // Family G has a single strain column, so the tensile strain is left out there.
    if (family != fmG)
        line += Field(step.tensstrain, 7);
    // Stresses in ksi are a thousand times smaller than in psi, so they need more decimals to show
    // the same detail; kPa and psi take 3.
    const int decimals = ReportUnits() == ruKips ? 7 : 3;
    auto stress = [&](double value) { line += Field(Adjusted(value), decimals); };
    const TMCStepStresses& s = step.stresses;
    switch (family) {
    // Families A and B share their stress columns; they differ only in the confined strain added
    // above.
    case fmA:
    case fmB:
        stress(s.Concrete);
        stress(s.Reinf);
        break;
    case fmC:
        stress(s.Concrete);
        stress(s.Reinf);
        stress(s.Casing);
        stress(s.Steel);
        break;
    case fmD:
        stress(s.Concrete);
        stress(s.Reinf);
        stress(s.Casing);
        break;
    case fmE:
        stress(s.Concrete);
        stress(s.Reinf);
        stress(s.Steel);
        break;
    case fmF:
        stress(s.Concrete);
        stress(s.Strand);
        break;
    default:
        stress(s.Steel);
        break;
    }
    file.WriteLine(line + "  " + step.message);
}

void TMCEng::WriteLabels_EP(int status, int npoints, int, TTextFileWriter& file) const {
    static const char* const units[] = {"     rad/m         kN-m          kN-m2    ",
                                        "    rad/in.       in-kip        kip-in2     ",
                                        "    rad/in.       in-lb          lb-in2     "};
    // Any status but 0 puts the mark at the end of the title line; its start stays unmarked in
    // both cases.
    const std::string& mark = status == 0 ? kNoMark : kFailMark;
    file.WriteLine("");
    file.WriteLine(kIndent + kNoMark + "Equivalent Elasto-Plastic Moment Curvature, " +
                   std::to_string(npoints) + mark);
    file.WriteLine("");
    file.WriteLine(kIndent + "    Bending       Bending       Bending       ");
    file.WriteLine(kIndent + "   Curvature      Moment       Stiffness      ");
    file.WriteLine(kIndent + units[ReportUnits()]);
    file.WriteLine(kIndent + " ------------- ------------- -------------");
}

void TMCEng::WriteValuesCurve_EP(TTextFileWriter& file, double curvature, double moment,
                                 double stiffness) const {
    // The stiffness comes from the caller and is adjusted here like the moment, whereas
    // WriteValuesCurve derives it. There is no origin test, so a row at zero curvature also shows
    // its stiffness.
    const double M = Adjusted(moment);
    const double EI = Adjusted(stiffness);
    file.WriteLine(kIndent + Field(curvature, 9) + Field(M, MomentDecimals(M, false)) +
                   Field(EI, StiffnessDecimals(EI, kodeunits == 2)));
}

// In the place of the elasto-plastic head, so that a reader takes it for the
// end of the thrust.
void TMCEng::WriteNoElastoPlastic(TTextFileWriter& file) const {
    file.WriteLine("");
    file.WriteLine(kIndent + kNoMark +
                   "No Equivalent EP Moment Curvature: the curve gives no bilinear fit from a "
                   "yield or cracking point");
}

void TMCEng::WriteInteraction(int negative, int kodeaxis, TTextFileWriter& file) const {
    static const char* const units[] = {
        "     No.                kN                   m-kN               Strain",
        "     No.               kips                 in-kip              Strain",
        "     No.                lb                  in-lb               Strain"};
    file.WriteLine("");
    file.WriteLine(kIndent + kRule);
    file.WriteLine(kIndent +
                   "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section");
    file.WriteLine(kIndent + std::string(34, ' ') + AxisWord(kodeaxis) + DirectionWord(negative));
    file.WriteLine(kIndent + kRule);
    file.WriteLine("");
    file.WriteLine(kIndent + "    Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    file.WriteLine(kIndent + units[ReportUnits()]);
    file.WriteLine(kIndent + "    ----         ----------------     ------------------     ------------");
    for (int t = 0; t < nthrust; ++t) {
        // Only thrusts whose kodethrust is exactly 1 enter the summary, and they keep their number
        // from the input list: codes 1, 0, 1 give rows 1 and 3. The size test comes first, so a
        // shorter kodethrust is never read past its end; moments and maxcomp have no such test and
        // must reach as far as the rows printed.
        if (t >= int(kodethrust.size()) || kodethrust[t] != 1.0)
            continue;
        file.WriteLine(kIndent + FloatToTextFixed(t + 1, 0, 7) + "     " +
                       FloatToTextFixed(Adjusted(thrusts[t]), 3, 17) + "     " +
                       FloatToTextFixed(Adjusted(moments[t]), 2, 17) + "     " +
                       FloatToTextFixed(maxcomp[t], 8, 17));
    }
}
