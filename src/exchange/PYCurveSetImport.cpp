/*
 * Adds the chosen p-y curves of a report to LSRData1 as a single set, in which each row holds a
 * curve's depth and a nested table of its points. ImportPYCurveSet first has ChoiceRead confirm
 * that the curves and their depths are there, then has LimitRefusal compare the counts with the
 * table limits, and only then grows the table and calls FillSet. LimitRefusal and FillSet index
 * and dereference by the chosen places, so both rely on ChoiceRead having passed.
 */
#include "exchange/PYCurveSetImport.h"

#include "exchange/KorvanPYCurveReport.h"
#include "exchange/KorvanSetTables.h"
#include "exchange/KorvanUnitFactors.h"
#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"

#include <optional>

namespace {

// Columns: a set's curve table, a curve row's depth and points.
constexpr int kSetCurves = 0;
constexpr int kDepth = 0, kCurvePoints = 1;

bool ChoiceRead(const TPYCurveReport& report, const std::vector<int>& curves) {
    if (!report.Complete || curves.empty())
        return false;
    // Depths are kept in a list apart from the curves, so each place is tested against both; the
    // later steps use it as an index into Depths.
    for (int j : curves)
        if (!report.Curve(j) || j >= static_cast<int>(report.Depths.size()))
            return false;
    return true;
}

std::optional<std::string> LimitRefusal(const TPYCurveReport& report,
                                        const std::vector<int>& curves, int set) {
    const TMainTables& t = MainTables();
    const int maxSets = t.LSRData1->MaxRows();
    const int maxCurves = t.LSRSet1->MaxRows();
    const int minPoints = t.LSRCurve1->MinRows();
    const int maxPoints = t.LSRCurve1->MaxRows();
    const std::string nothing = "\rNothing was imported";
    // set is the 0-based place of the new set and also the number of sets before it. With a
    // maximum of 5, set 4 passes as the fifth set and set 5 is refused.
    if (set + 1 > maxSets)
        return "The model holds " + std::to_string(set) + " sets of p-y curves, at most " +
               std::to_string(maxSets) + " sets, so no set can be added" + nothing;
    if (static_cast<int>(curves.size()) > maxCurves)
        return "The import would give the set " + std::to_string(curves.size()) +
               " curves, but a set of p-y curves holds at most " + std::to_string(maxCurves) +
               " curves" + nothing;
    for (int j : curves) {
        // Both ends of the range are allowed. No mirrored copy is allowed for here, so the count
        // is compared with the table's full row limit.
        const int n = report.Curve(j)->Count();
        if (n < minPoints || n > maxPoints)
            return "The curve at " + ShownNumber(report.Depths[static_cast<std::size_t>(j)]) + " " +
                   report.DepUnitstr + " has " + std::to_string(n) +
                   " points, but a p-y curve holds " + std::to_string(minPoints) + " to " +
                   std::to_string(maxPoints) + " points" + nothing;
    }
    return std::nullopt;
}

void FillSet(TGridTable& rows, const TPYCurveReport& report, const std::vector<int>& curves,
             const TPYCurveFactors& f) {
    rows.SetRowCount(static_cast<int>(curves.size()));
    for (int row = 0; row < rows.RowCount(); ++row) {
        const int j = curves[static_cast<std::size_t>(row)];
        rows.SetFloatValue(kDepth, row, report.Depths[static_cast<std::size_t>(j)] * f.Depth);
        const TPYCurve& from = *report.Curve(j);
        // y is a length and p a force per length. With Length 12 and Force 1, a y of 0.5 becomes 6
        // and a p of 240 becomes 20; the depth above has a factor of its own.
        WriteCurveRows(NestedTable(rows, kCurvePoints, row), from.Y, f.Length, from.P,
                       f.Force / f.Length);
    }
}

} // namespace

TCurveImportOutcome ImportPYCurveSet(const TPYCurveReport& report, const std::vector<int>& curves,
                                     TGroupData& model) {
    if (!ChoiceRead(report, curves))
        return RefusedImport(kNoCurvesRead);
    TGridTable& sets = *MainTables().LSRData1;
    const int set = FirstImportedSet(sets, kSetCurves, IsBlankPYSet);
    if (const std::optional<std::string> refusal = LimitRefusal(report, curves, set))
        return RefusedImport(*refusal);
    // The set must exist before NestedTable can reach into it. If the last set was blank, set is
    // its place and the count does not change.
    sets.SetRowCount(set + 1);
    FillSet(NestedTable(sets, kSetCurves, set), report, curves,
            PYCurveFactors(model.SIUnits(), report.DepUnitstr));
    // Reached only after the set is written, so a refused import does not mark the model as
    // changed.
    MainServices().SetDataChanged(true);
    return {true,
            "p-y sets were imported.\rClick on Sets of p-y curves to check\rData in set(s): " +
                std::to_string(set + 1) + "\r"};
}
