/*
 * Moves concentrated loads to the origin and adds them component by component. CaseResultant does
 * this for one case; EquivConcLoadCase hands its result out through references, while
 * EquivConcLoadCaseComb sums it over the selected entries and stores the total in the model.
 */
#include "model/ResultantLoads.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

// ConLoadCases: the six components, then the point of application.
constexpr int kCoordX = 6;
constexpr int kCoordY = 7;
constexpr int kCoordZ = 8;

constexpr double kInchesPerFoot = 12.0;

using TResultant = std::array<double, 6>;

TResultant CaseResultant(const TGridTable& LoadCases, bool SIUnits, int loadcase, double factor) {
    TResultant sum{};
    const TGridTable* loads =
        CaseLoads(LoadCases, loadcase, CaseCol::ConcLoadNumber, CaseCol::ConcLoads);
    // Without a load table the zero-initialized sum is the answer.
    if (!loads)
        return sum;
    const double lever = SIUnits ? 1.0 : kInchesPerFoot;
    for (int row = 0; row < loads->RowCount(); ++row) {
        TResultant v;
        // Only the six components take the factor. Each moment term below is a coordinate times a
        // force, so scaling the coordinates too would apply the factor twice.
        for (int d = 0; d < 6; ++d)
            v[d] = loads->GetFloatValue(d, row) * factor;
        // In English units a force fy of 10 at x = 2 adds 2 * 12 * 10 = 240 to Mz.
        const double x = loads->GetFloatValue(kCoordX, row) * lever;
        const double y = loads->GetFloatValue(kCoordY, row) * lever;
        const double z = loads->GetFloatValue(kCoordZ, row) * lever;
        const auto [fx, fy, mz, fz, my, mx] = v;
        // The moments about the origin of a force at (x, y, z), right-hand rule.
        sum[0] += fx;
        sum[1] += fy;
        sum[2] += mz + x * fy - y * fx;
        sum[3] += fz;
        sum[4] += my + z * fx - x * fz;
        sum[5] += mx + y * fz - z * fy;
    }
    return sum;
}

} // namespace

void EquivConcLoadCase(const TGridTable& LoadCases, bool SIUnits, int loadcase, double& FFV1,
                       double& FFV2, double& FFV3, double& FFV4, double& FFV5, double& FFV6,
                       double factor) {
    const TResultant r = CaseResultant(LoadCases, SIUnits, loadcase, factor);
    FFV1 = r[0];
    FFV2 = r[1];
    FFV3 = r[2];
    FFV4 = r[3];
    FFV5 = r[4];
    FFV6 = r[5];
}

void EquivConcLoadCaseComb(const TLoadSelection& Selection, const TGridTable& LoadCases,
                           const TGridTable& LoadComb, TGroupData& Model) {
    TResultant sum{};
    TLoadSelection selection = Selection;
    if (selection.CurrentCaseComb == 2 && selection.CurrentLoadComb > Model.NLCOMBS)
        selection.CurrentCaseComb = 0; // a combination the model does not count
    // A case must lie within both limits: with NLCASES 5 and 3 table rows, case 4 is skipped.
    const int cases = std::min(Model.NLCASES, LoadCases.RowCount());
    for (const TSelectedCase& entry : SelectedCases(selection, LoadComb)) {
        if (entry.Case < 1 || entry.Case > cases)
            continue;
        const TResultant r = CaseResultant(LoadCases, Model.SIUnits(), entry.Case, entry.Factor);
        for (int d = 0; d < 6; ++d)
            sum[d] += r[d];
    }
    // The old values are replaced, not added to, so a selection without usable cases leaves zeros.
    Model.FV1 = sum[0];
    Model.FV2 = sum[1];
    Model.FV3 = sum[2];
    Model.FV4 = sum[3];
    Model.FV5 = sum[4];
    Model.FV6 = sum[5];
}
