#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

// What the push-over plot window asks to plot, and the lists it offers.

// The three plot types and locations of the window.
enum TPushOverType { kVariousPiles = 0, kVariousIncrements = 1, kAtLocations = 2 };
enum TPushOverLocation { kAtPileCap = 0, kAtPileHeads = 1, kAlongPiles = 2 };

// The request of the window's controls. Variable codes: nvar and an
// along-pile nvarv in the full along-pile list of the model's dimension,
// nvarh in the horizontal list, nvarv at the cap or heads in their lists.
struct TPushOverPlotRequest {
    int ncase = 0;       // 1-based load case
    bool iaxial = false; // the case varies the axial load along the piles
    bool global = true;  // pile-head values in global axes
    int codetype = kVariousPiles;
    int npile = 1;       // plot for various increments: the pile
    int nincr = 1;       // plot for various piles: the push-over point
    int codeloc = kAtPileCap;
    int nvar = 0;
    int nvarh = 0;
    int nvarv = 0;
    int ncpile = 1; // location plot at heads or along piles: the pile
    int nnode = 0;  // along piles: the node
};

// The full along-pile code of a lateral entry, by the lateral position + 1;
// the code is the entry less 1.
extern const std::array<int, 23> VarIndex3D;
extern const std::array<int, 11> VarIndex2D;
// The full code of the lateral list's position; -1 outside the list.
int LateralVariableCode(bool threeD, int position);

// The entries of the window's lists by the model's dimension.
std::span<const char* const> FullPileVariables(bool threeD);
std::span<const char* const> LateralPileVariables(bool threeD);
std::span<const char* const> HorizontalVariables(bool threeD);
std::span<const char* const> CapVariables(bool threeD);
std::span<const char* const> HeadVariables(bool threeD, bool global);

// The positions of the window's lists as the user left them.
struct TPushOverChoices {
    bool ThreeD = true;
    int ncase = 0;
    bool iaxial = false;
    bool global = true;
    int codetype = kVariousPiles;
    int codeloc = kAtPileCap;
    int PilePosition = 0;       // the pile list of the plot for various increments
    int nincr = 1;              // the number of the chosen push-over point
    int FullVariable = 0;       // the full and lateral lists of types 0 and 1
    int LateralVariable = 0;
    int HorizontalVariable = 0; // type 2
    int CapVariable = 0;
    int HeadVariable = 0;       // of the global or the local list, by global
    int AlongFullVariable = 0;
    int AlongLateralVariable = 0;
    int LocationPilePosition = 0;
    int nnode = 0;
};

// The request of the choices: the list of the case's group (full with the
// axial flag, else lateral) gives the pile variable.
TPushOverPlotRequest GetParamData(const TPushOverChoices& choices);

// The list entry that names the request's variable: the pile variable of
// types 0 and 1, the vertical variable of type 2 ("Total Stress").
std::string RequestedVariableName(const TPushOverPlotRequest& request, bool threeD);

// Which of the window's groups show for a choice of type, location, axes
// and the case's axial flag.
struct TPushOverVisibility {
    bool Piles = false;           // "Select Piles", "Select Increment"
    bool Increments = false;      // "Select Increment(s)", "Select Pile"
    bool FullVariables = false;   // the full pile variable list
    bool LateralVariables = false;
    bool Locations = false;       // "Locations", the horizontal variable
    bool LocationPile = false;    // the pile (and node) of a location
    bool HeadAxes = false;        // "Global", "Local" in it
    bool Nodes = false;           // the node list in it
    bool CapVariable = false;
    bool HeadGlobalVariable = false;
    bool HeadLocalVariable = false;
    bool AlongFullVariable = false;
    bool AlongLateralVariable = false;
    bool NumberCheck = true;      // the options' check box
    // Its caption; empty keeps the caption it has.
    std::string NumberCaption;
};
TPushOverVisibility PushOverVisibility(int codetype, int codeloc, bool global, bool axial);

// The numbers of the points whose status is 1 or 2, in order.
std::vector<int> PointsWithResults(std::span<const int> statuses);
// "( n )" beside a one-of list of n entries.
std::string EntryCountText(int count);
// The summary of a list with every entry selected: first "-" last; empty
// for an empty list.
std::string FirstLastText(const std::vector<std::string>& entries);
// The texts of the selected entries joined by ",".
std::string SelectedTexts(const std::vector<std::string>& entries, const std::vector<bool>& selected);

// The user caption of the plot when the number check box is ticked (empty
// when it is not): "Incr. # " and the point, "Pile #" and the pile, "Pile #",
// pile, ", Node #" and node; none at the cap.
std::string PushOverUserCaption(const TPushOverPlotRequest& request, bool ticked);
