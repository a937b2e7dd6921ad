/*
 * Builds the load-displacement points of one pile and the texts that go with the chart.
 * AxialDemandCurve picks the pile table and its column numbers by model dimension, reads the
 * factor and set numbers from the pile's row, and passes them to one of two helpers that append
 * points. Both helpers take set numbers from 1 and report whether the set was found, which becomes
 * Exists.
 */
#include "view3d/AxialDemandCurve.h"

#include "model/GrpData.h"
#include "results/ResultState.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

namespace {

// The columns of a pile's row: user curve set, reduction factor of the
// axial load, generated curve set.
struct TPileColumns {
    int UserSet;
    int Factor;
    int GeneratedSet;
};
constexpr TPileColumns k2DColumns{4, 9, 12};
constexpr TPileColumns k3DColumns{4, 12, 17};

// The user curve of a set (from 1): its rows, load in column 1 and
// displacement in column 0.
bool AddUserCurve(const TGroupData& model, const TGridTable& sets, int set, double factor,
                  TAxialDemandCurve& curve) {
    // Set 1 is row 0, so 0 or a negative number means no set.
    if (set < 1 || !sets.CellExists(0, set - 1))
        return false;
    const TGridTable* points = sets.GetDataValue(0, set - 1);
    if (!points || points->ColCount() < 2)
        return false;
    // The factor scales the load only: 100 after AdjustLoad with factor 0.8 gives 80, at an
    // unchanged displacement. A set without rows still counts as found.
    for (int p = 0; p < points->RowCount(); ++p)
        curve.Points.emplace_back(model.AdjustLoad(points->GetFloatValue(1, p)) * factor,
                                  points->GetFloatValue(0, p));
    return true;
}

bool AddGeneratedCurve(const std::vector<TGeneratedLDCurve>& generated, int set, double factor,
                       TAxialDemandCurve& curve) {
    if (set < 1 || set > static_cast<int>(generated.size()))
        return false;
    // Generated points hold the load first and take no AdjustLoad, unlike the user's.
    for (const auto& point : generated[static_cast<std::size_t>(set - 1)])
        curve.Points.emplace_back(point[0] * factor, point[1]);
    return true;
}

} // namespace

TAxialDemandCurve AxialDemandCurve(const TGroupData& model, const TMainTables& tables,
                                   const TResultState& r, int row) {
    TAxialDemandCurve curve;
    const bool twoD = model.K2D3D == 2;
    const TGridTable& piles = twoD ? *tables.PileGroup2D : *tables.PileGroup3D;
    const TPileColumns c = twoD ? k2DColumns : k3DColumns;
    if (!piles.CellExists(c.GeneratedSet, row))
        return curve;
    const double factor = model.RFAL == 1 ? piles.GetFloatValue(c.Factor, row) : 1.0;
    const int userSet = model.KAX == 1 ? piles.GetIntValue(c.UserSet, row) : 0;
    // A user set that is not found leaves the pile without a curve; there is no fallback to the
    // generated set.
    if (userSet > 0)
        curve.Exists = AddUserCurve(model, *tables.LDSetData1, userSet, factor, curve);
    else
        curve.Exists = AddGeneratedCurve(r.GeneratedLD, piles.GetIntValue(c.GeneratedSet, row),
                                         factor, curve);
    return curve;
}

std::string NoAxialDemandText(int pile) {
    return "No axial load-displacement curve for pile " + std::to_string(pile);
}

std::pair<std::string, std::string> AxialDemandTitles(const TGroupData& model) {
    if (model.SIUnits())
        return {"Axial Force (kN)", "Displacement(m)"};
    return {model.UseKipsLoading != 0 ? "Axial Force (kips)" : "Axial Force (lb)",
            "Displacement(in)"};
}
