#pragma once

#include "model/SelectedCases.h"

#include <string>

struct TResultState;

// The results of the current load case or combination as the main window
// holds them, read in place by the 3D view (nothing is copied per frame).
// The pile-head tables are the main window's (MainTables()), the flexible
// cap's results its mesh (CapModel().Mesh()).
class ISceneResults {
public:
    virtual ~ISceneResults() = default;
    // The pile results and push-over arrays of the selection.
    virtual const TResultState& Results() const = 0;
    // The push-over step shown, from 1; 0 none.
    virtual int CurrentStepPush() const = 0;
    // The selection's results were read: along the piles, and at the nodes,
    // plates and beams of a flexible cap.
    virtual bool ShowResults() const = 0;
    virtual bool ShowNodeRes() const = 0;
    virtual bool ShowElemRes() const = 0;
    virtual bool ShowBeamRes() const = 0;
    // The analysis status of the selection (1 solved, 2 part of the load
    // solved; anything else has nothing to show).
    virtual int SelectionStatus() const = 0;
    // The load case or combination whose loads the view draws.
    virtual TLoadSelection LoadSelection() const { return {}; }
};

// The source the main window registered; nullptr while there is none.
const ISceneResults* SceneResults();
// Registers the source (nullptr: none); gives the one it replaces.
const ISceneResults* SetSceneResults(const ISceneResults* results);

// What the view may read and paint: a source whose selection has results
// of the kind (piles; cap nodes or plates; cap beams) and a status of 1 or
// 2. Without them the values of the kind read 0, and no colour, legend or
// extreme is made of them.
bool PileResultsShown();
bool CapNodeResultsShown();
bool CapPlateResultsShown();
// Nodes or plates.
bool CapResultsShown();
bool BeamResultsShown();

// The text of the windows while the selection shows nothing: "No results
// to show: " and the reason of the current status, "No results to show."
// without one; empty while the selection has results.
std::string NoSceneResultsText();

// The same for a window of one kind of results (cap plates, cap beams):
// empty while the kind is shown; a selection solved without results of the
// kind has "No results to show.".
std::string NoSceneResultsText(bool kindShown);
