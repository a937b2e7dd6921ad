/*
 * Turns chosen curves of a report into sets of NonLinearEI1, nested three deep: a set for each
 * section, in it a row for each thrust, and in that row the moment-curvature points.
 * ImportMomentCurvatureSets finishes its checks before it writes: ChoiceRead, then the unit
 * factors, then LimitRefusal. LimitRefusal dereferences curves that ChoiceRead has found present,
 * so these two must keep their order. After that FillSet writes one set at a time and the model
 * derives its two-sided copy. Refusals found by these checks come back as the outcome rather than
 * as exceptions.
 */
#include "exchange/MomentCurvatureSetsImport.h"

#include "exchange/KorvanMomentCurvatureReport.h"
#include "exchange/KorvanSetTables.h"
#include "exchange/KorvanUnitFactors.h"
#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"

#include <optional>

namespace {

// Columns of the set tables: a set's thrust table, a thrust row's load and
// curve (whose rows hold moment and curvature).
constexpr int kSetThrusts = 0;
constexpr int kAxialLoad = 0, kThrustCurve = 1;

// Gives the thrust in the report's own value and unit, before any conversion; k must be a valid
// place in AxialThrust.
std::string Thrust(const TMomentCurvatureReport& report, int k) {
    return ShownNumber(report.AxialThrust[static_cast<std::size_t>(k)]) + " " + report.AxiUnitstr;
}

// The first table limit the import would pass, as its refusal.
std::optional<std::string> LimitRefusal(const TMomentCurvatureReport& report,
                                        const TMomentCurvatureChoice& choice, int firstSet) {
    const TMainTables& t = MainTables();
    const int maxSets = t.NonLinearEI1->MaxRows();
    const int maxThrusts = t.SetMomentCurvature1->MaxRows();
    // The two-sided copy mirrors n points into 2n - 1, which its table of
    // the same definition must hold too.
    const int maxRows = t.MomentCurvature1->MaxRows();
    // Solves 2n - 1 <= maxRows for n, rounding down: 41 rows allow 21 points (41 when mirrored),
    // and 40 rows allow 20 (39 when mirrored).
    const int maxPoints = (maxRows + 1) / 2;
    // firstSet is a 0-based place and so equals the number of sets kept before it: with firstSet 2
    // and three sections the table would end with 5 sets.
    const int sets = firstSet + static_cast<int>(choice.Sections.size());
    const std::string nothing = "\rNothing was imported";
    if (sets > maxSets)
        return "The import would make " + std::to_string(sets) +
               " sets of nonlinear EI, but the model holds at most " + std::to_string(maxSets) +
               " sets" + nothing;
    if (static_cast<int>(choice.Thrusts.size()) > maxThrusts)
        return "The import would give each set " + std::to_string(choice.Thrusts.size()) +
               " axial thrusts, but a set of nonlinear EI holds at most " +
               std::to_string(maxThrusts) + " thrusts" + nothing;
    for (int j : choice.Sections)
        for (int k : choice.Thrusts) {
            const int n = report.Curve(j, k)->Count();
            if (n > maxPoints)
                return "The curve of section " + std::to_string(j + 1) + " at " +
                       Thrust(report, k) + " has " + std::to_string(n) +
                       " points (the origin included), but a curve of nonlinear EI holds at "
                       "most " +
                       std::to_string(maxPoints) + " points (" + std::to_string(maxRows) +
                       " in its two-sided form)" + nothing;
        }
    return std::nullopt;
}

// Something chosen, and every chosen curve read.
bool ChoiceRead(const TMomentCurvatureReport& report, const TMomentCurvatureChoice& choice) {
    // An empty choice has to be turned away here, because the loops below would run zero times and
    // let it pass.
    if (!report.Complete || choice.Sections.empty() || choice.Thrusts.empty())
        return false;
    for (int j : choice.Sections)
        for (int k : choice.Thrusts)
            if (!report.Curve(j, k))
                return false;
    return true;
}

void FillSet(TGridTable& thrusts, const TMomentCurvatureReport& report, int j,
             const TMomentCurvatureChoice& choice, const TMomentCurvatureFactors& f) {
    // The rows must exist before their cells and nested tables are addressed. Setting the count
    // also leaves the set with exactly the chosen thrusts, whatever it held before.
    thrusts.SetRowCount(static_cast<int>(choice.Thrusts.size()));
    for (int row = 0; row < thrusts.RowCount(); ++row) {
        const int k = choice.Thrusts[static_cast<std::size_t>(row)];
        thrusts.SetFloatValue(kAxialLoad, row,
                              report.AxialThrust[static_cast<std::size_t>(k)] * f.Force);
        const TMomentCurvatureCurve& from = *report.Curve(j, k);
        // A moment is a force times a length and a curvature is one over a length, so the length
        // factor multiplies the first and divides the second. With Length 12 and Force 1, a moment
        // of 10 becomes 120 and a curvature of 0.024 becomes 0.002.
        WriteCurveRows(NestedTable(thrusts, kThrustCurve, row), from.Moment, f.Length * f.Force,
                       from.Curvature, 1 / f.Length);
    }
}

} // namespace

TCurveImportOutcome ImportMomentCurvatureSets(const TMomentCurvatureReport& report,
                                              const TMomentCurvatureChoice& choice,
                                              TGroupData& model) {
    if (!ChoiceRead(report, choice))
        return RefusedImport(kNoCurvesRead);
    const std::optional<TMomentCurvatureFactors> factors =
        MomentCurvatureFactors(model.SIUnits(), report.AxiUnitstr);
    if (!factors)
        return RefusedImport("The thrust unit \"" + report.AxiUnitstr +
                             "\" of the Korvan output file is none of kN, kips, lbs and lb\r"
                             "Nothing was imported");
    TGridTable& sets = *MainTables().NonLinearEI1;
    // When the last set is blank this is its own place, so the first SetRowCount below leaves the
    // count as it was; otherwise it is the place just past the last set.
    int set = FirstImportedSet(sets, kSetThrusts, IsBlankEISet);
    if (const std::optional<std::string> refusal = LimitRefusal(report, choice, set))
        return RefusedImport(*refusal);
    std::string numbers;
    for (int j : choice.Sections) {
        sets.SetRowCount(set + 1);
        FillSet(NestedTable(sets, kSetThrusts, set), report, j, choice, *factors);
        // Must follow FillSet, since the two-sided copy is built from the curves just written, and
        // precede the increment, since it takes the 0-based place.
        model.ConvertNLE1E4n(set);
        ++set;
        // After the increment, set is the 1-based number of the set just filled: places 2 and 3
        // are reported as "3, 4".
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(set);
    }
    // The count is read from the table after the loop, so it covers the sets kept from before as
    // well as the new ones.
    MainServices().SetNEISets(sets.RowCount());
    MainServices().SetDataChanged(true);
    return {true, "Moment curvature sets were imported.\rClick on Sets of Nonlinear EI button to "
                  "check\rData in set(s): " +
                      numbers + "\r"};
}
