/*
 * Turns the whole-model controls, loads and pile layout into one load case with nested load
 * tables, a 2-D or 3-D layout table and numbered sets of distributed loads. The steps share the
 * TGroupData switches and the main tables. ConvertToVersion8 settles the switches first because
 * the layouts and later steps read them, then builds the load case, to which distributed loads are
 * appended. Piles and sub-groups refer to load sets by 1-based numbers, so the order in which sets
 * are made must match the numbers written into the rows.
 */
#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/ModelTables.h"
#include "model/UpgradeTables.h"
#include "model/UpgradeToVersion8Steps.h"
#include "tables/MainTables.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

// Files older than version 8 keep one set of solution controls and loads for
// the whole model, sub-groups and piles with their sections inline, and soil
// profiles over depth. The upgrade builds the version-8 tables from them.

namespace {

// Columns of the one load case.
constexpr int CaseConcLoads = 19;
constexpr int CaseDistLoads = 20;
constexpr int CaseFoundStiff = 21;
constexpr int CaseFoundStiffNumber = 13;
constexpr int CaseDistLoadNumber = 17;

constexpr int FoundStiffFactors = 10;

void SetOptions(TGroupData& m) {
    // The layout builders read this flag to choose between 1.0 and ALRF, so it has to be set
    // before they run.
    m.RFAL = m.ALRF != 1.0 ? 1 : 0;
    m.KSECT = 0;
    // This test must see the old KLP. After the MIXPY assignment below, a model with MIXPY 1 would
    // lose KPYOP as well, and with it the print depths built at the end of the upgrade.
    if (m.KLP == 1)
        m.KPYOP = 0;
    if (m.MIXPY == 1)
        m.KLP = 1;
    PileGroup2DTableVisibility(m);
    PileSectTableVisibility();
    PileGroup3DTableVisibility(m);
}

// The factors of a generated foundation stiffness: 0.1, then log10(i + 1)
// cut to 8 decimals, up to 1.
double FoundStiffFactor(int i) {
    // The logarithm would give 0 for the first factor. The others grow from i = 1, where log10(2)
    // is cut to 0.30102999, to i = 9, where log10(10) gives the closing 1.
    if (i == 0)
        return 0.1;
    return std::trunc(std::log10(i + 1.0) * 1e8) / 1e8;
}

struct TIntCell {
    int Col;
    int Value;
};
struct TRealCell {
    int Col;
    double Value;
};

void BuildLoadCase(TGroupData& m, TMainTables& t) {
    TGridTable& cases = *t.LoadCases;
    cases.SetRowCount(1);
    const TIntCell ints[] = {{0, 0},       {1, 0},       {2, 1},   {3, m.KCYCL}, {4, m.RCYCL},
                             {5, m.MAXFD}, {6, m.MAXIT}, {12, 12}, {22, 2},      {23, 1}};
    for (const TIntCell& cell : ints)
        cases.SetIntValue(cell.Col, 0, cell.Value);
    const TRealCell reals[] = {{7, m.TOLFD},      {8, m.TOLP}, {9, m.DELTAT},
                               {10, m.DELTATMIN}, {24, 1.0},   {26, m.TOLP}};
    for (const TRealCell& cell : reals)
        cases.SetFloatValue(cell.Col, 0, cell.Value);
    cases.SetStringValue(11, 0, "Load Case 1");
    // Columns 13 and 17 hold row counts that are filled in later, so this clearing has to come
    // before the stiffness factors and AddCaseDistLoad.
    for (int col = 13; col <= 18; ++col)
        cases.SetIntValue(col, 0, 0);
    cases.SetIntValue(16, 0, 1);

    TGridTable& loads = NestedTable(cases, CaseConcLoads, 0);
    loads.SetRowCount(1);
    const double values[] = {m.FV1, m.FV2, m.FV3, m.FV4, m.FV5, m.FV6, 0.0, 0.0, 0.0};
    for (int col = 0; col < 9; ++col)
        loads.SetFloatValue(col, 0, values[col]);

    TGridTable& factors = NestedTable(cases, CaseFoundStiff, 0);
    factors.SetRowCount(FoundStiffFactors);
    // The ten rows are made in either case; without KEAP 1 they hold zeros and the count in column
    // 13 stays 0.
    for (int i = 0; i < FoundStiffFactors; ++i)
        factors.SetFloatValue(0, i, m.KEAP == 1 ? FoundStiffFactor(i) : 0.0);
    if (m.KEAP == 1)
        cases.SetIntValue(CaseFoundStiffNumber, 0, FoundStiffFactors);

    m.NLCASES = 1;
    m.NLCOMBS = 0;
    t.LoadComb->SetRowCount(0);
}

// Appends a row for the piles to the distributed loads of the load case.
void AddCaseDistLoad(TGridTable& cases, const TPileLoadRow& values) {
    // The count in column 17 is rewritten with each appended row, which keeps it equal to the
    // number of rows.
    TGridTable& rows = NestedTable(cases, CaseDistLoads, 0);
    const int row = rows.RowCount();
    rows.SetRowCount(row + 1);
    cases.SetIntValue(CaseDistLoadNumber, 0, row + 1);
    SetPileLoadRow(rows, row, values);
}

void ClearCaseDistLoads(TMainTables& t) {
    // The count in column 17 is left alone: it is still 0 from BuildLoadCase, since clearing comes
    // before the first append.
    NestedTable(*t.LoadCases, CaseDistLoads, 0).SetRowCount(0);
    t.DistLoadDataSet->SetRowCount(0);
}

bool HasNonzeroValue(const TGridTable& loads) {
    for (int row = 0; row < loads.RowCount(); ++row)
        if (loads.GetFloatValue(0, row) != 0.0 || loads.GetFloatValue(1, row) != 0.0)
            return true;
    return false;
}

// Values are compared exactly and row by row, so the same points in another order make a different
// curve.
bool SameCurve(const TGridTable& loads, const TGridTable& curve) {
    if (loads.RowCount() != curve.RowCount())
        return false;
    for (int row = 0; row < loads.RowCount(); ++row)
        if (loads.GetFloatValue(0, row) != curve.GetFloatValue(0, row) ||
            loads.GetFloatValue(1, row) != curve.GetFloatValue(1, row))
            return false;
    return true;
}

// The 1-based number of the set that holds exactly these loads, made when
// no set does: sub-groups with the same profile share one set.
int SetOfLoads(TGridTable& sets, const TGridTable& loads) {
    for (int set = 0; set < sets.RowCount(); ++set)
        if (SameCurve(loads, NestedTable(sets, 0, set)))
            return set + 1;
    // The new set goes at the end, so numbers already handed out stay valid. Profiles A, B, A get
    // the sets 1, 2, 1.
    const int set = sets.RowCount();
    sets.SetRowCount(set + 1);
    CopyCurve(loads, 0, 1, NestedTable(sets, 0, set));
    return set + 1;
}

void BuildDistLoads2D(TGroupData& m, TMainTables& t) {
    const TGridTable& groups = *t.PileGroups;
    for (int r = 0; r < groups.RowCount(); ++r) {
        const TGridTable& loads = NestedTable(groups, 0, r);
        if (!HasNonzeroValue(loads))
            continue;
        const int set = SetOfLoads(*t.DistLoadDataSet, loads);
        // The row covers one sub-group only: for r = 2, first and last are both 3, the increment
        // is 0, and set 0 in Z means none.
        AddCaseDistLoad(*t.LoadCases, {1, r + 1, r + 1, 0, set, 0});
    }
    m.NDLSETS = t.DistLoadDataSet->RowCount();
}

void BuildLayout2D(TGroupData& m, TMainTables& t) {
    const TGridTable& old = *t.PileGroups;
    TGridTable& groups = *t.PileGroup2D;
    if (old.RowCount() > 0) {
        groups.SetRowCount(old.RowCount());
        for (int r = 0; r < old.RowCount(); ++r) {
            for (int col = 0; col < 3; ++col)
                groups.SetIntValue(col, r, old.GetIntValue(col + 1, r));
            groups.SetIntValue(4, r, old.GetIntValue(4, r));
            // With MIXPY 1 the number changes sign: an old 3 is stored as -3. The 3-D layout does
            // the same.
            groups.SetIntValue(3, r, m.MIXPY == 1 ? -old.GetIntValue(5, r) : old.GetIntValue(5, r));
            groups.SetFloatValue(5, r, old.GetFloatValue(6, r));
            groups.SetFloatValue(6, r, m.IFA == 1 ? old.GetFloatValue(7, r) : 0.0);
            // IFA selects which old columns count: 1 takes column 7, 2 takes columns 8 and 9, and
            // otherwise the neutral 0.0 and 1.0 are written.
            const bool ownMultipliers = m.IFA == 2;
            groups.SetFloatValue(7, r, ownMultipliers ? old.GetFloatValue(8, r) : 1.0);
            groups.SetFloatValue(8, r, ownMultipliers ? old.GetFloatValue(9, r) : 1.0);
            groups.SetFloatValue(9, r, m.RFAL == 0 ? 1.0 : m.ALRF);
            groups.SetIntValue(10, r, 0);
        }
    }
    m.NPILESG = groups.RowCount();
}

void BuildLayout3D(TGroupData& m, TMainTables& t) {
    const TGridTable& old = *t.PileGroups3D;
    TGridTable& piles = *t.PileGroup3D;
    TGridTable& heads = *t.Pile3Dxyz;
    if (old.RowCount() > 0) {
        piles.SetRowCount(old.RowCount());
        // The table is only ever enlarged here, because its other columns already hold data and
        // just column 5 is filled below.
        if (heads.RowCount() < old.RowCount())
            heads.SetRowCount(old.RowCount());
        for (int r = 0; r < old.RowCount(); ++r) {
            // The one head connection and the one rotational spring serve both axes.
            piles.SetIntValue(0, r, old.GetIntValue(1, r));
            piles.SetIntValue(1, r, old.GetIntValue(1, r));
            piles.SetIntValue(2, r, old.GetIntValue(2, r));
            piles.SetIntValue(3, r, m.MIXPY == 1 ? -old.GetIntValue(4, r) : old.GetIntValue(4, r));
            piles.SetIntValue(4, r, old.GetIntValue(3, r));
            piles.SetIntValue(5, r, old.GetIntValue(5, r));
            piles.SetFloatValue(6, r, old.GetFloatValue(7, r));
            piles.SetFloatValue(7, r, old.GetFloatValue(7, r));
            // Unlike the 2-D layout, any IFA other than 0 takes the old multipliers.
            for (int col = 8; col <= 11; ++col)
                piles.SetFloatValue(col, r, m.IFA == 0 ? 1.0 : old.GetFloatValue(col, r));
            piles.SetFloatValue(12, r, m.RFAL == 0 ? 1.0 : m.ALRF);
            for (int col = 13; col <= 15; ++col)
                piles.SetIntValue(col, r, 0);
            // This value moves out of the layout into the pile heads, where ConvertToVersion10
            // later reads column 5.
            heads.SetFloatValue(5, r, old.GetFloatValue(6, r));
        }
    }
    m.NPILEST = piles.RowCount();
}

// ---- 3-D distributed loads ----

// Each old set of loads in Y and Z becomes two sets, made for the non-empty
// old sets only, in order; the piles refer to them by their new numbers.
void BuildDistLoads3D(TGroupData& m, TMainTables& t) {
    ClearCaseDistLoads(t);
    const TGridTable& oldSets = *t.DLSetData;
    // Entry 0 stays unused so that old set numbers index directly. With old sets 1 and 3 filled
    // and 2 empty, the pairs are 1, 0, 2, and old set 3 becomes the new sets 3 and 4.
    std::vector<int> pairOf(oldSets.RowCount() + 1, 0); // old set -> new pair, 0 none
    int pairs = 0;
    for (int s = 1; s <= oldSets.RowCount(); ++s)
        if (NestedTable(oldSets, 0, s - 1).RowCount() > 0)
            pairOf[s] = ++pairs;

    const TGridTable& piles = *t.PileGroups3D;
    for (int r = 0; r < piles.RowCount(); ++r) {
        const int s = piles.GetIntValue(12, r);
        // The range is tested before pairOf is indexed; a pile that names no set, or an empty one,
        // gets no row.
        if (s < 1 || s > oldSets.RowCount() || pairOf[s] == 0)
            continue;
        AddCaseDistLoad(*t.LoadCases, {1, r + 1, r + 1, 0, 2 * pairOf[s] - 1, 2 * pairOf[s]});
    }

    TGridTable& sets = *t.DistLoadDataSet;
    // Walking the old sets in the same order as the numbering above, from a table emptied at the
    // start, puts pair p at sets 2p - 1 and 2p. Sets that no pile refers to are made too.
    for (int s = 1; s <= oldSets.RowCount(); ++s) {
        if (pairOf[s] == 0)
            continue;
        const TGridTable& old = NestedTable(oldSets, 0, s - 1);
        const int first = sets.RowCount();
        sets.SetRowCount(first + 2);
        CopyCurve(old, 0, 1, NestedTable(sets, 0, first));
        CopyCurve(old, 0, 2, NestedTable(sets, 0, first + 1));
    }
    m.NDLSETS = sets.RowCount();
}

} // namespace

void TGroupData::ConvertToVersion8() {
    TMainTables& t = MainTables();
    // Decided once, so that the check made before the first change and the build near the end
    // agree.
    const bool soilLayers = KDATA == 1 && t.SoilLayers->RowCount() > 0;
    if (soilLayers)
        CheckVersion7SoilTypes(t);
    SetOptions(*this);
    BuildLoadCase(*this, t);
    if (K2D3D == 2) {
        ClearCaseDistLoads(t);
        if (t.PileGroups->RowCount() > 0 && IW == 1)
            BuildDistLoads2D(*this, t);
        // Radians become degrees in place, so a second pass would scale the column again.
        ScaleColumn(*t.Pile2DXY, 2, 180.0 / std::numbers::pi);
        BuildLayout2D(*this, t);
    } else {
        BuildLayout3D(*this, t);
    }
    BuildVersion8PileProperties(*this, t);
    // KPYOP is the value SetOptions left, which is 0 when the old KLP was 1.
    if (KDATA == 1 && KPYOP == 1 && t.PYDepths->RowCount() > 0)
        BuildVersion8PrintDepths(*this, t);
    if (soilLayers)
        BuildVersion8SoilLayers(*this, t);
    // The rows go into the load case built above, while the set numbers come from the old pile
    // table, not from the new layout.
    if (IW == 1 && K2D3D == 3)
        BuildDistLoads3D(*this, t);
}
