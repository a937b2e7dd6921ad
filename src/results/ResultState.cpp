/*
 * Spreads a parsed block over the arrays and tables that the views read. Assign takes the cap
 * values, the values along the piles, the foundation matrices and the push-over steps; the pile
 * heads and reduction factors of the block's own response go to grid tables through
 * StoreHeadTables and StoreReductionFactors instead.
 */
#include "results/ResultState.h"

#include "tables/Table.h"

#include <algorithm>
#include <utility>

namespace {

// The cap's values of a push-over step: displacements, then forces.
std::array<double, 12> CapValues(const TResponseData& r, int ndof) {
    // The forces follow directly after ndof displacements: with ndof 3 they stand at 3 to 5 and
    // the rest stays 0, with ndof 6 at 6 to 11.
    std::array<double, 12> values{};
    std::copy_n(r.CapDisplacement.begin(), ndof, values.begin());
    std::copy_n(r.CapForce.begin(), ndof, values.begin() + ndof);
    return values;
}

// The six cap components in the 3-D order X, Y, Z, RX, RY, RZ; a 2-D model
// has X, Y and rotation Z.
std::array<double, 6> InSixComponents(const std::array<double, 6>& v, int ndof) {
    if (ndof == 6)
        return v;
    return {v[0], v[1], 0.0, 0.0, 0.0, v[2]};
}

void SetRow(TGridTable& table, int row, int firstColumn, const double* values, int count) {
    for (int c = 0; c < count; ++c)
        table.SetFloatValue(firstColumn + c, row, values[c]);
}

} // namespace

void TResultState::Assign(const TResultData& data, int ndof) {
    // The temporary copy selects the overload that moves, so the caller's block stays whole.
    Assign(TResultData(data), ndof);
}

void TResultState::Assign(TResultData&& data, int ndof) {
    // This also empties GeneratedLD, so the generated curves have to be stored after Assign.
    Clear();
    HasResponse = data.HasResponse;
    TResponseData& r = data.Response;
    PileResults32D = std::move(r.Along);
    kodeIndexDepthValues = std::move(r.ColumnIndex);
    const std::array<double, 6> d = InSixComponents(r.CapDisplacement, ndof);
    const std::array<double, 6> f = InSixComponents(r.CapForce, ndof);
    SDisx = d[0], SDisy = d[1], SDisz = d[2], SRotx = d[3], SRoty = d[4], SRotz = d[5];
    Forcex = f[0], Forcey = f[1], Forcez = f[2], Momentx = f[3], Momenty = f[4], Momentz = f[5];
    TFoundationStiffness& s = data.Stiffness;
    nfactors = s.nfactors;
    factorstiff = s.factorstiff;
    itypestiff = s.itypestiff;
    itypeflexi = s.itypeflexi;
    // Without matrices in the block the zero matrices set by Clear stay, which keeps an index by
    // load factor valid.
    if (!s.CapFlexibility.empty())
        CapFlexibility = std::move(s.CapFlexibility);
    if (!s.CapStiffness.empty())
        CapStiffness = std::move(s.CapStiffness);
    PushFactors = std::move(data.PushFactors);
    for (TResponseData& step : data.PushSteps) {
        CapPushValues.push_back(CapValues(step, ndof));
        PileDepthPushValues.push_back(std::move(step.Along));
        kodeIndexDepthPushValues.push_back(std::move(step.ColumnIndex));
        PileHeadPushValues.push_back(std::move(step.Heads));
    }
}

void StoreReductionFactors(const std::vector<std::array<double, 2>>& factors, TGridTable& table) {
    const int piles = static_cast<int>(factors.size());
    table.SetRowCount(std::max(piles, table.MinRows()));
    for (int row = 0; row < table.RowCount(); ++row)
        for (int c = 0; c < 2; ++c)
            table.SetFloatValue(c, row, row < piles ? factors[row][c] : 1.0);
}

void StoreHeadTables(const std::vector<TPileHeadRow>& heads, int ndof, const THeadTables& t) {
    const int piles = static_cast<int>(heads.size());
    // Rows of an earlier selection keep nothing of it.
    for (TGridTable* table : {&t.PileDispl, &t.PileForces, &t.PileDispGlobal, &t.PIleForcesGlobal}) {
        table->SetRowCount(std::max(piles, table->MinRows()));
        for (int row = 0; row < table->RowCount(); ++row)
            for (int c = 0; c < table->ColCount(); ++c)
                table->SetFloatValue(c, row, 0.0);
    }
    for (int p = 0; p < piles; ++p) {
        // The row holds global displacements, global forces, one value not shown, local
        // displacements, local forces and another not shown. With ndof 6 these groups start at 0,
        // 6, 12, 13, 19 and 25; with ndof 3 at 0, 3, 6, 7, 10 and 13.
        const double* h = heads[p].data();
        SetRow(t.PileDispGlobal, p, 0, h, ndof);
        SetRow(t.PIleForcesGlobal, p, 0, h + ndof, ndof);
        SetRow(t.PileDispl, p, 0, h + 2 * ndof + 1, ndof);
        SetRow(t.PileForces, p, 0, h + 3 * ndof + 1, ndof);
        // The last two values of the row, the force first: 26 and 27 with ndof 6, 14 and 15 with
        // ndof 3.
        t.PileForces.SetFloatValue(6, p, h[4 * ndof + 2]);
        t.PileDispl.SetFloatValue(6, p, h[4 * ndof + 3]);
    }
}
