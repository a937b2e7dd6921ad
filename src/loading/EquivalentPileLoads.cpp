/*
 * Builds, for the selected load case or combination, a table of distributed load at stations along
 * the piles. A run first resets the result table, then walks the selected cases; each load row is
 * resolved from its designator to pile numbers, and the named load sets are interpolated at the
 * station depths and summed into the nested station tables. Contributions accumulate, so the reset
 * has to come first or the loads of an earlier selection would stay in the sums. Designators that
 * cannot be resolved are collected on the way and shown together at the end.
 */
#include "loading/EquivalentPileLoads.h"

#include "model/LoadTableColumns.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

// DistLoadCasesDataSet and its stations (DistLoadCase1D).
constexpr int kStations = 0;
// Flag columns of the result row: 1 once a load row in local or global axes has reached the pile,
// 0 after a reset.
constexpr int kLocalLoads = 1;
constexpr int kGlobalLoads = 2;
// Columns of the nested station table; a load row adds to either the local pair or the global
// pair, never to both.
constexpr int kDepth = 0;
constexpr int kLocalY = 1;
constexpr int kLocalZ = 2;
constexpr int kGlobalY = 3;
constexpr int kGlobalZ = 4;

// DistLoadDataSet: the points of a set (DistLoad1D).
constexpr int kSetPoints = 0;
constexpr int kDistance = 0;
constexpr int kLoad = 1;

// Absolute margin at the two ends of a load set, so that rounding in a station depth does not drop
// the load at the first or last point.
constexpr double kDepthTolerance = 1e-12;

// Depth of station j: a multiple of the increment, not a running sum, so the
// last station lies exactly at the pile length.
double StationDepth(const TPileStations& pile, int j) {
    // Length 12 with 4 increments gives depths 0, 3, 6, 9 and 12; without increments the one
    // station lies at depth 0 and nothing is divided by zero.
    return pile.Nincr > 0 ? j * pile.Length / pile.Nincr : 0.0;
}

int StationCount(const TPileStations& pile) {
    return std::max(pile.Nincr, 0) + 1;
}

std::string CaseRangeMessage(int Case, int Cases, int Comb, int Row) {
    return "Load Case " + std::to_string(Case) + " outside range of defined load cases (1," +
           std::to_string(Cases) + ")." + "\r" + " Please check Load Combination " +
           std::to_string(Comb) + " , row " + std::to_string(Row) + "\r";
}

} // namespace

TEquivalentPileLoads::TEquivalentPileLoads(TMainTables& Tables, int K2D3D, TPileLayout Layout)
    : fTables(Tables), fK2D3D(K2D3D), fLayout(std::move(Layout)) {}

// A pile number up to this count is a valid index, less one, both into the layout and into the
// result rows; the smallest of the three counts decides, and a negative one counts as 0.
int TEquivalentPileLoads::LoadablePiles() const {
    return std::max(0, std::min({fLayout.Npiles, static_cast<int>(fLayout.Piles.size()),
                                 fTables.DistLoadCasesDataSet->RowCount()}));
}

const TDesignatorResolver& TEquivalentPileLoads::Piles() {
    // Built on first use and kept until the next reset, because the number of piles it accepts
    // depends on the row count of the result table at that moment.
    if (!fPiles)
        fPiles.emplace(TRangeRule::Piles, TItemNumbers::Consecutive(LoadablePiles()),
                       *fTables.PIleSets2);
    return *fPiles;
}

void TEquivalentPileLoads::EquivDistLoadCaseComb2(const TLoadSelection& Selection) {
    // Must precede the first AddCase: it zeroes the sums and drops the resolver made for the
    // former rows.
    InitEquivDistLoadCaseComb2();
    const int cases = fTables.LoadCases->RowCount();
    for (const TSelectedCase& entry : SelectedCases(Selection, *fTables.LoadComb)) {
        if (Selection.CurrentCaseComb == 2 && entry.Case == 0)
            continue; // the entry of a fresh combination, or of a deleted case
        // The range is tested here for combination entries alone; a directly selected case goes
        // straight to AddCase, which adds nothing when it gets no load table.
        if (Selection.CurrentCaseComb == 2 && (entry.Case < 1 || entry.Case > cases)) {
            ShowError(CaseRangeMessage(entry.Case, cases, Selection.CurrentLoadComb, entry.Row));
            break;
        }
        AddCase(entry.Case, entry.Factor);
    }
    // Also reached after the break above, so bad designators of the entries already added are
    // still reported.
    fBadDesignators.Show();
}

void TEquivalentPileLoads::InitEquivDistLoadCaseComb2() {
    TGridTable& result = *fTables.DistLoadCasesDataSet;
    const int piles = static_cast<int>(fLayout.Piles.size());
    fPiles.reset();        // the piles that loads reach follow the rows
    result.SetRowCount(1); // every pile after the first gets a fresh station table
    result.SetRowCount(piles);
    // The first row outlives the shrink to one row, so its flags and station loads have to be
    // zeroed explicitly; the same loop sizes the station tables of the others.
    for (int p = 0; p < piles; ++p) {
        result.SetIntValue(kLocalLoads, p, 0);
        result.SetIntValue(kGlobalLoads, p, 0);
        TGridTable* stations = result.GetDataValue(kStations, p);
        if (!stations)
            continue;
        const TPileStations& pile = fLayout.Piles[p];
        stations->SetRowCount(StationCount(pile));
        for (int j = 0; j < stations->RowCount(); ++j) {
            stations->SetFloatValue(kDepth, j, StationDepth(pile, j));
            for (int column : {kLocalY, kLocalZ, kGlobalY, kGlobalZ})
                stations->SetFloatValue(column, j, 0.0);
        }
    }
}

void TEquivalentPileLoads::EquivDistLoadCase2(int loadcase, double factor) {
    AddCase(loadcase, factor);
    fBadDesignators.Show();
}

// Leaves the noted designators unshown, so that a combination of several cases ends in a single
// report by the caller.
void TEquivalentPileLoads::AddCase(int loadcase, double factor) {
    const TGridTable* loads =
        CaseLoads(*fTables.LoadCases, loadcase, CaseCol::DistLoadNumber, CaseCol::DistLoads);
    if (!loads)
        return;
    const TDesignatorResolver& piles = Piles();
    std::vector<int> selected;
    for (int row = 0; row < loads->RowCount(); ++row) {
        const std::string designator = loads->GetStringValue(DistCol::Piles, row);
        selected.clear();
        if (!piles.Resolve(designator, loads->GetIntValue(DistCol::End, row),
                           loads->GetIntValue(DistCol::Incr, row), selected)) {
            // Row numbers in the report count from 1. The bad row is skipped whole, while the rows
            // after it are still added.
            fBadDesignators.Note("Load Case " + std::to_string(loadcase) + ", distributed loads",
                                 row + 1, designator);
            continue;
        }
        // The factor of the row and that of the case multiply: a row factor of 2 in a case taken
        // 1.5 times applies the set 3 times.
        const double facty = loads->GetFloatValue(DistCol::FactorY, row) * factor;
        const double factz = loads->GetFloatValue(DistCol::FactorZ, row) * factor;
        // The resolver yields indices from 0, whereas the update expects pile numbers from 1.
        for (int index : selected)
            UpdateEquivDistLoadCase(index + 1, loads->GetIntValue(DistCol::Axes, row),
                                    loads->GetIntValue(DistCol::SetY, row),
                                    loads->GetIntValue(DistCol::SetZ, row), facty, factz);
    }
}

void TEquivalentPileLoads::UpdateEquivDistLoadCase(int l, int laxes, int setly, int setlz,
                                                   double facty, double factz) {
    // Keeps l - 1 within the result rows and the layout for callers that pass a pile number
    // directly.
    if (l < 1 || l > LoadablePiles())
        return;
    TGridTable& result = *fTables.DistLoadCasesDataSet;
    // Set before any interpolation, so the flag tells that a row addressed the pile in these axes,
    // even if its set gives 0 at every station.
    result.SetIntValue(laxes != 0 ? kGlobalLoads : kLocalLoads, l - 1, 1);
    TGridTable* stations = result.GetDataValue(kStations, l - 1);
    if (!stations)
        return;
    const TPileStations& pile = fLayout.Piles[l - 1];
    const int yColumn = laxes != 0 ? kGlobalY : kLocalY;
    const int zColumn = laxes != 0 ? kGlobalZ : kLocalZ;
    // The table may hold fewer rows than the layout asks for; stations beyond either count are
    // left out.
    const int count = std::min(StationCount(pile), stations->RowCount());
    for (int j = 0; j < count; ++j) {
        const double xp = StationDepth(pile, j);
        stations->SetFloatValue(kDepth, j, xp);
        stations->SetFloatValue(yColumn, j,
                                stations->GetFloatValue(yColumn, j) +
                                    InterpolateDistLoadCaseSet(setly, xp) * facty);
        // In other models the z columns are not touched and keep the zeros of the reset.
        if (fK2D3D == 3)
            stations->SetFloatValue(zColumn, j,
                                    stations->GetFloatValue(zColumn, j) +
                                        InterpolateDistLoadCaseSet(setlz, xp) * factz);
    }
}

// Takes the points as ordered by depth. With points (0, 10) and (4, 20), depth 1 gives 10 + 10 / 4
// * 1 = 12.5, and depth 5 gives 0.
double TEquivalentPileLoads::InterpolateDistLoadCaseSet(int setl, double xp) const {
    const TGridTable& sets = *fTables.DistLoadDataSet;
    if (setl < 1 || setl > sets.RowCount())
        return 0.0;
    const TGridTable* points = sets.GetDataValue(kSetPoints, setl - 1);
    if (!points || points->RowCount() < 2)
        return 0.0;
    const int last = points->RowCount() - 1;
    const double first = points->GetFloatValue(kDistance, 0);
    const double end = points->GetFloatValue(kDistance, last);
    if (xp < first && std::abs(xp - first) >= kDepthTolerance)
        return 0.0;
    if (xp > end && std::abs(xp - end) >= kDepthTolerance)
        return 0.0;
    // The end needs its own case: the search below looks for a point deeper than xp, and at the
    // last point there is none.
    if (std::abs(xp - end) < kDepthTolerance)
        return points->GetFloatValue(kLoad, last);
    // The first point deeper than xp ends the segment; at a repeated depth (a
    // step) the later segment applies from that depth on.
    for (int k = 1; k <= last; ++k) {
        const double xk = points->GetFloatValue(kDistance, k);
        // With points (0, 10), (2, 10), (2, 30), (5, 30), depth 2 passes both points at 2 and
        // stops at 5, giving 30; depth 1 stops at the first point at 2 and gives 10.
        if (xp >= xk)
            continue;
        const double x0 = points->GetFloatValue(kDistance, k - 1);
        const double y0 = points->GetFloatValue(kLoad, k - 1);
        const double yk = points->GetFloatValue(kLoad, k);
        if (xk <= x0) // xp lies within the tolerance before a step at the first point
            return yk;
        return y0 + (yk - y0) / (xk - x0) * (xp - x0);
    }
    return 0.0;
}
