// The concentrated loads at the pile cap of the current load case or
// combination: the equivalent load at the origin, or the loads of the case
// tables at their points with the case's specified-load record.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/SelectedCases.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/SceneResults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Without group data this answers false, so callers then take the six-component path.
bool Is2D() {
    return GroupData && GroupData->K2D3D == 2;
}

// Fx, Fy, Mz, Fz, My, Mx as the tables order them.
using TComponents = std::array<double, 6>;

// One load ready to draw. V keeps the table order, so the vertical force sits at index 3, after Mz
// at index 2. Point holds the table's coordinates, which go through AdjustDepth only when drawn.
struct TPointLoad {
    TComponents V{};
    std::array<double, 3> Point{};
};

double Resultant(double a, double b, double c) {
    return std::sqrt(a * a + b * b + c * c);
}

// The rows of the case's concentrated-load table times factor; none for a
// case outside the tables or without concentrated loads.
void AddCaseLoads(int loadcase, double factor, std::vector<TPointLoad>& loads) {
    // Case numbers count from 1. A number out of range adds nothing, so one such case in a
    // combination leaves the loads of the others in place.
    if (loadcase < 1 || loadcase > GroupData->NLCASES)
        return;
    const TGridTable* table =
        CaseLoads(*MainTables().LoadCases, loadcase, CaseCol::ConcLoadNumber, CaseCol::ConcLoads);
    if (!table)
        return;
    for (int row = 0; row < table->RowCount(); ++row) {
        TPointLoad load;
        for (int c = 0; c < 6; ++c)
            load.V[c] = factor * table->GetFloatValue(ConcLoadCol::Components + c, row);
        for (int c = 0; c < 3; ++c)
            load.Point[c] = table->GetFloatValue(ConcLoadCol::PointX + c, row);
        loads.push_back(load);
    }
}

// The largest force and moment among the loads, as their symbols compare
// them: resultants or single components.
std::array<double, 2> LoadMaxima(const std::vector<TPointLoad>& loads, bool resultants) {
    double fmax = 0.0;
    double mmax = 0.0;
    const bool is2D = Is2D();
    for (const TPointLoad& l : loads) {
        const auto& v = l.V;
        if (resultants) {
            // Forces are at 0, 1 and 3 and moments at 5, 4 and 2. For V = {3, 4, 10, 12, 0, 0} the
            // resultants give 13 and 10, while single components in 3D give 12 and 10.
            fmax = std::max(fmax, Resultant(v[0], v[1], v[3]));
            mmax = std::max(mmax, Resultant(v[5], v[4], v[2]));
            continue;
        }
        fmax = std::max({fmax, std::abs(v[0]), std::abs(v[1])});
        mmax = std::max(mmax, std::abs(v[2]));
        // In 2D only Fx, Fy and Mz count, the same three that drawLoad draws as single components.
        if (!is2D) {
            fmax = std::max(fmax, std::abs(v[3]));
            mmax = std::max({mmax, std::abs(v[4]), std::abs(v[5])});
        }
    }
    // An empty list gives {0, 0}.
    return {fmax, mmax};
}

} // namespace

// Each path sets FMax and MMax before it draws the loads they were measured from, so keep that
// order when adding a path.
void TDlg3DView::DrawLoading() {
    if (!ShowLoading || !GroupData)
        return;
    const bool is2D = Is2D();
    // Draws one load as two resultants or as single components. The first argument of DrawForce
    // and DrawMoment is the axis, which is why v[5] goes to axis 1 and v[4] to axis 2.
    auto drawLoad = [&](const TComponents& v, double x, double y, double z) {
        if (ShowResultantLoading) {
            DrawResForce(v[0], v[1], v[3], x, y, z);
            DrawResMoment(v[5], v[4], v[2], x, y, z);
            return;
        }
        DrawForce(1, v[0], x, y, z);
        DrawForce(2, v[1], x, y, z);
        DrawMoment(3, v[2], x, y, z);
        if (is2D)
            return;
        DrawForce(3, v[3], x, y, z);
        DrawMoment(1, v[5], x, y, z);
        DrawMoment(2, v[4], x, y, z);
    };

    if (ShowConcLoading) {
        const TGroupData& g = *GroupData;
        TComponents v{g.FV1, g.FV2, g.FV3, g.FV4, g.FV5, g.FV6};
        if (is2D)
            v[3] = v[4] = v[5] = 0.0;
        const auto [fmax, mmax] = LoadMaxima({{v, {}}}, ShowResultantLoading);
        FMax = fmax;
        MMax = mmax;
        drawLoad(v, 0.0, 0.0, 0.0);
        return;
    }

    const TLoadSelection selection = SceneResults() ? SceneResults()->LoadSelection()
                                                    : TLoadSelection{};
    std::vector<TPointLoad> loads;
    // Stays false only for a single case without concentrated loads, where FMax and MMax keep
    // their earlier values. A combination without loads sets both to 0.
    bool measured = false;
    if (selection.CurrentCaseComb == 1) {
        // Returning here also keeps DrawSpecifiedRecord from reading row loadcase - 1 for a case
        // below 1.
        if (selection.CurrentLoadCase < 1 || selection.CurrentLoadCase > GroupData->NLCASES)
            return;
        AddCaseLoads(selection.CurrentLoadCase, 1.0, loads);
        measured = !loads.empty();
    } else if (selection.CurrentCaseComb == 2) {
        const TGridTable& combs = *MainTables().LoadComb;
        const int comb = selection.CurrentLoadComb;
        // The range tests must come before the table read, because combination comb is stored in
        // row comb - 1.
        if (comb < 1 || comb > GroupData->NLCOMBS || comb > combs.RowCount() ||
            combs.GetIntValue(CombCol::CaseNumber, comb - 1) < 1)
            return;
        // Loads of different cases are not summed, even at the same point: Fx 100 with factor 1.5
        // becomes its own load of 150.
        for (const TSelectedCase& c : SelectedCases(selection, combs))
            AddCaseLoads(c.Case, c.Factor, loads);
        measured = true;
    } else {
        return;
    }
    if (measured) {
        const auto [fmax, mmax] = LoadMaxima(loads, ShowResultantLoading);
        FMax = fmax;
        MMax = mmax;
    }
    for (const TPointLoad& l : loads)
        drawLoad(l.V, AdjustDepth(l.Point[0]), AdjustDepth(l.Point[1]), AdjustDepth(l.Point[2]));
    // Runs after the loads are drawn, since it replaces FMax and MMax with the record's own
    // maxima.
    if (selection.CurrentCaseComb == 1)
        DrawSpecifiedRecord(selection.CurrentLoadCase);
}

// Draws row 0 of the case's specified-load record, each component either as a load or as a
// prescribed movement. The caller must pass a case number of at least 1.
void TDlg3DView::DrawSpecifiedRecord(int loadcase) {
    const TGridTable& cases = *MainTables().LoadCases;
    if (loadcase > cases.RowCount() ||
        cases.GetIntValue(CaseCol::SpecifiedDisp, loadcase - 1) != 1)
        return;
    const TGridTable* record = cases.GetDataValue(CaseCol::DispLoads, loadcase - 1);
    if (!record || record->RowCount() < 1)
        return;
    const bool is2D = Is2D();
    // The first three components are X, Y and RZ, so a 2D model just stops after them.
    const int used = is2D ? 3 : 6;
    auto kind = [&](int c) { return record->GetIntValue(DispLoadCol::Kinds + c, 0); };
    // Specified values and forces alternate by column: component 2 has its specified value at
    // Values + 4 and its force at Values + 5.
    auto specified = [&](int c) { return record->GetFloatValue(DispLoadCol::Values + 2 * c, 0); };
    auto force = [&](int c) { return record->GetFloatValue(DispLoadCol::Values + 2 * c + 1, 0); };
    // Components X, Y, RZ, Z, RY, RX: 0, 1, 3 are translations.
    auto isMoment = [](int c) { return c == 2 || c == 4 || c == 5; };
    // Both numbers of each used component enter the maxima, whatever its kind.
    double fmax = 0.0, mmax = 0.0, dmax = 0.0, rmax = 0.0;
    for (int c = 0; c < used; ++c) {
        (isMoment(c) ? mmax : fmax) = std::max(isMoment(c) ? mmax : fmax, std::abs(force(c)));
        (isMoment(c) ? rmax : dmax) = std::max(isMoment(c) ? rmax : dmax, std::abs(specified(c)));
    }
    FMax = fmax;
    MMax = mmax;
    CapSpecDispMax = dmax;
    CapSpecRotMax = rmax;
    const double x = AdjustDepth(record->GetFloatValue(DispLoadCol::PointX, 0));
    const double y = AdjustDepth(record->GetFloatValue(DispLoadCol::PointX + 1, 0));
    const double z = AdjustDepth(record->GetFloatValue(DispLoadCol::PointX + 2, 0));
    // The axis of each component: X 1, Y 2, RZ 3, Z 3, RY 2, RX 1.
    constexpr std::array<int, 6> kAxis{1, 2, 3, 3, 2, 1};
    for (int c = 0; c < used; ++c) {
        // Any kind other than KindForce is drawn as a specified movement. Component 4 (RY), for
        // example, becomes a moment about axis 2 or a specified rotation about axis 2.
        const bool isForce = kind(c) == DispLoadCol::KindForce;
        if (isMoment(c)) {
            if (isForce)
                DrawMoment(kAxis[c], force(c), x, y, z);
            else
                DrawSpecRotation(kAxis[c], specified(c), x, y, z);
        } else if (isForce) {
            DrawForce(kAxis[c], force(c), x, y, z);
        } else {
            DrawSpecDispla(kAxis[c], specified(c), x, y, z);
        }
    }
}
