#pragma once

#include <array>
#include <string>
#include <vector>

// What the results reading holds of the current load case, combination,
// envelope or push-over case: filled from the engine's results file, read by
// the tables, the 3D view and the plots. Values in the model's units; under
// kips the forces along the piles are in kips.

constexpr int kPileResultColumns = 30;
constexpr int kPileHeadValues = 28;
constexpr int kCapMatrixFactors = 10;

using TPileStationRow = std::array<double, kPileResultColumns>;
using TCapMatrix = std::array<std::array<double, 6>, 6>;

// The pile-head row of the file, in the layout of PileHeadPushValues.
using TPileHeadRow = std::array<double, kPileHeadValues>;

// A generated axial load-displacement curve: 19 points of (load,
// displacement).
constexpr int kGeneratedLDPoints = 19;
using TGeneratedLDCurve = std::array<std::array<double, 2>, kGeneratedLDPoints>;

struct TResultHeader {
    int Units = 0;     // 1 English, 2 SI
    int Dimension = 0; // 2 or 3
    int Ndof = 0;
    std::vector<int> Counts;     // piles of each 2-D row
    std::vector<int> Increments; // increments of each pile
};

// One response: the cap's movement and load, the pile heads and the values
// along the piles.
struct TResponseData {
    std::array<double, 6> CapDisplacement{}; // SDisx ... SRotz
    std::array<double, 6> CapForce{};        // Forcex ... Momentz
    bool HasHeads = false;
    std::vector<TPileHeadRow> Heads; // [pile]
    // [pile]: the P and Y factor of the reduction factors for lateral loads;
    // empty when the block gives none.
    std::vector<std::array<double, 2>> RedFactors;
    bool HasAlong = false;
    // [pile][station][column]; stations 0 to the pile's increments (the
    // array has room for the largest increments + 2); absent columns are 0.
    std::vector<std::vector<TPileStationRow>> Along;
    // [pile][column]: the position of each column in the file's station
    // row, -1 when the pile does not list it.
    std::vector<std::array<int, kPileResultColumns>> ColumnIndex;
};

struct TFoundationStiffness {
    int Method = 0; // 1 secant, 2 elastic springs
    int nfactors = 0;
    std::array<double, 51> factorstiff{};
    std::vector<TCapMatrix> CapFlexibility; // [factor], kCapMatrixFactors
    std::vector<TCapMatrix> CapStiffness;
    int itypestiff = 0; // the stiffness matrices were found
    int itypeflexi = 0; // the flexibility matrices were found
};

struct TResultData {
    TResultHeader Header;
    std::string Name;
    int Status = 0;
    int Print = 0;
    TResponseData Response; // empty when the block has no response
    bool HasResponse = false;
    // Push-over steps of a case: [step]
    std::vector<double> PushFactors;
    std::vector<int> PushStatus;
    std::vector<TResponseData> PushSteps;
    TFoundationStiffness Stiffness;
};
