#pragma once

#include <span>
#include <string>
#include <vector>

class TGridTable;

// What the special-plot window asks to plot, and the lists it offers.

// The three plot types: one curve per pile at a case, one per case at a
// pile, one curve of the cap through the cases. The value is the request's
// coderead.
enum class TSpecialPlotType { Piles = 0, Cases = 1, Cap = 2 };

// The request of the window's controls, in the reader's terms: npile and
// ncasecomb 1-based (both the vertical position, 0-based, at the cap), nvar
// the code in the full pile list of the model's dimension (the horizontal
// position at the cap), codecasecomb 1 cases and 2 combinations, kenve 1
// for the envelopes.
struct TSpecialPlotRequest {
    int coderead = 0;
    int npile = 1;
    int codecasecomb = 1;
    int ncasecomb = 1;
    int nvar = 0;
    int kenve = 0;
    bool operator==(const TSpecialPlotRequest&) const = default;
};

// The entries of the window's variable lists by the model's dimension; the
// 3-D pile lists end in "Dem/Cap Bending", "Dem/Cap Shear" when asked.
std::span<const char* const> SpecialFullVariables(bool threeD, bool demandCapacity);
std::span<const char* const> SpecialReducedVariables(bool threeD, bool demandCapacity);
// The full-list code of a reduced list's position; -1 outside the list.
int ReducedVariableCode(bool threeD, int position);
// The reduced list's position of a full-list code; -1 for none.
int ReducedVariablePosition(bool threeD, int code);
// The pile-cap lists: the force (vertical) and the movement (horizontal).
std::span<const char* const> SpecialCapForces(bool threeD);
std::span<const char* const> SpecialCapMovements(bool threeD);

// The positions of the window's lists as the user left them.
struct TSpecialPlotChoices {
    bool ThreeD = true;
    TSpecialPlotType Type = TSpecialPlotType::Piles;
    bool Combinations = false;
    // "Envelopes" is enabled and checked.
    bool Envelopes = false;
    int OneOfPosition = 0; // the case, combination, envelope or pile
    bool AxialVariationUsed = true;
    int FullPosition = 0;
    int ReducedPosition = 0;
    int Vertical = 0;
    int Horizontal = 0;
};

// The request of the choices: the pile variable from the full list, or from
// the reduced one when no case varies the axial load along the piles.
TSpecialPlotRequest SpecialPlotRequest(const TSpecialPlotChoices& choices);

// Some case (column 28 of LoadCases) or combination (column 21 of LoadComb)
// varies the axial load along the piles.
bool AxialVariationUsed(const TGridTable& LoadCases, int NLCASES, const TGridTable& LoadComb,
                        int NLCOMBS);
// The status of the 1-based case or combination (column 1) shows results.
bool CaseCombSolved(const TGridTable& table, int number);

// The curve list of a plot type: its group caption, its label and entries.
struct TSpecialCurveList {
    std::string Caption;
    std::string Label;
    std::vector<std::string> Entries;
};
TSpecialCurveList SpecialCurveList(TSpecialPlotType type, bool combinations, bool envelopes,
                                   int npiles, int NLCASES, int NLCOMBS);

// The one-of list of a plot type: its group caption and entries. The
// caption of combinations ends in a full stop when the kind was just chosen.
struct TSpecialOneOfList {
    std::string Caption;
    std::vector<std::string> Entries;
};
TSpecialOneOfList SpecialOneOfList(TSpecialPlotType type, bool combinations, bool envelopes,
                                   int npiles, int NLCASES, int NLCOMBS, bool kindChosen);

// The user caption of the plot: the case, combination or envelope of a plot
// for multiple piles, the pile of a plot at a pile (both only when ticked),
// "Pile Cap" at the cap. position is the one-of list's position.
std::string SpecialPlotUserCaption(TSpecialPlotType type, bool combinations, bool envelopes,
                                   int position, bool ticked);

// The line under the plot naming the cases, combinations or envelopes read
// without results ("No results: Load Case 2, 4"); empty for none.
std::string NoResultsLine(int codecasecomb, bool envelopes, const std::vector<int>& numbers);
