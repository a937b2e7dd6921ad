#pragma once

#include "results/ResultData.h"

#include <array>
#include <vector>

class TGridTable;

// The results of the current selection as the views read them, under the
// main window's names. Assign fills it from a block of the results file.
struct TResultState {
    // [pile][station][30]: stations 0 to the pile's increments.
    std::vector<std::vector<TPileStationRow>> PileResults32D;
    // [pile][column]: where each column stands in the pile's rows of the
    // file, -1 for a column the pile's results do not list.
    std::vector<std::array<int, kPileResultColumns>> kodeIndexDepthValues;
    double SDisx = 0, SDisy = 0, SDisz = 0, SRotx = 0, SRoty = 0, SRotz = 0;
    double Forcex = 0, Forcey = 0, Forcez = 0, Momentx = 0, Momenty = 0, Momentz = 0;
    // The foundation's matrices per load factor.
    std::vector<TCapMatrix> CapFlexibility = std::vector<TCapMatrix>(kCapMatrixFactors);
    std::vector<TCapMatrix> CapStiffness = std::vector<TCapMatrix>(kCapMatrixFactors);
    int nfactors = 0;
    std::array<double, 51> factorstiff{};
    int itypestiff = 0;
    int itypeflexi = 0;
    // Push-over arrays of a push-over case: [step]...
    std::vector<std::vector<std::vector<TPileStationRow>>> PileDepthPushValues;
    std::vector<std::vector<std::array<int, kPileResultColumns>>> kodeIndexDepthPushValues;
    std::vector<std::vector<TPileHeadRow>> PileHeadPushValues;
    std::vector<std::array<double, 12>> CapPushValues;
    std::vector<double> PushFactors;
    // The generated axial curves of the run, one per generated set, read
    // from the plot-data file; empty while the run wrote none.
    std::vector<TGeneratedLDCurve> GeneratedLD;

    // Back to no results.
    void Clear() { *this = TResultState{}; }
    // The block's results; the push-over arrays when it has steps.
    void Assign(const TResultData& data, int ndof);
    // The same, taking over the block's arrays rather than copying them.
    void Assign(TResultData&& data, int ndof);
    // The block has results of the cap and piles.
    bool HasResponse = false;
};

// The pile-head tables (local PileDispl, PileForces; global PileDispGlobal,
// PIleForcesGlobal) from the head rows: one row per pile; a 2-D model fills
// columns 0 to 2 and the tip values in column 6.
struct THeadTables {
    TGridTable& PileDispl;
    TGridTable& PileForces;
    TGridTable& PileDispGlobal;
    TGridTable& PIleForcesGlobal;
};
void StoreHeadTables(const std::vector<TPileHeadRow>& heads, int ndof, const THeadTables& tables);
// RedFactors from the block's factors: one row per pile, P factor and Y
// factor; rows the block does not give hold 1.
void StoreReductionFactors(const std::vector<std::array<double, 2>>& factors, TGridTable& table);
