#pragma once

#include "app/MainToolBarButtons.h"
#include "view3d/View3DRecord.h"

#include <array>
#include <string>
#include <unordered_set>

// Everything the toolbar state rules read (app/ToolBarRules.h), as one plain
// record: the model's option codes and counts, the result flags, which result
// graphs hold data, the current result selection, the 3D view's record and
// the groups' visibility flags. The main window fills it; the tests set it.

// The fields of the model; all 0 (and VersionGT7 False) without a model.
struct TToolBarModel {
    bool Exists = false;
    int K2D3D = 0;   // 2 two-dimensional, 3 three-dimensional
    int FLEXCAP = 0; // 0 rigid cap, 1 flexible cap
    bool SIUnits = false;
    // Data-entry switches.
    int KLP = 0;   // user p-y curves
    int KAX = 0;   // user axial load-displacement curves
    int KTM = 0;   // user torque-rotation curves
    int KNLEI = 0; // nonlinear EI
    int IFAD = 0;  // reduction factors along depth
    int KPYOP = 0; // print generated p-y curves
    // Counts.
    int NSMSETS = 0;
    int NDLSETS = 0;
    int NEISETS = 0;
    int NPILESG = 0;
    int NPILEST = 0;
    int NLCASES = 0;
    int NLCOMBS = 0;
    // Envelope codes.
    int KodeCASESEnv = 0;
    int KodeCOMBSEnv = 0;
    // Read from a file of format version 8 or later, or new.
    bool VersionGT7 = false;
};

// The result flags of the main window that the rules read.
struct TToolBarResults {
    bool ShowResults = false;
    bool ShowCapResults = false;
    bool ShowElemRes = false;
    bool ShowBeamRes = false;
    bool ShowGener = false;
    bool ShowBend = false;
    bool ShowStiff = false;
    bool ShowFlexi = false;
    bool ShowPush = false;
    bool ShowInter = false;
};

struct TToolBarInput {
    TToolBarModel Model;
    TToolBarResults Results;
    // The names of the result graphs that hold data (TGraphPlot::HasData).
    std::unordered_set<std::string> GraphsWithData;

    // The result selection: 1 a load case, 2 a combination; the 1-based
    // number of the case, combination or envelope; the current selection is
    // a solved push-over case.
    int CurrentCaseComb = 0;
    int CurrentLoadCaseComb = 0;
    bool CurrentCaseIncr = false;
    // The pressed states of the selection buttons as they are before the
    // rules set them.
    bool LoadCaseDown = false;
    bool LoadCombDown = false;
    bool LoadEnveDown = false;

    // The 3D view window is open; the Select Load Case dialog is shown from a
    // main-window command.
    bool V3DExists = false;
    bool SelectLoadCaseActive = false;
    // The record of the open 3D view; nullptr while none is open.
    const T3DViewRecord* View = nullptr;

    // The visibility flag of each group, by TToolBarGroup.
    std::array<bool, ToolBarGroupCount> Shown{};

    // The fields of the open view; while none is open (its fields are read
    // only while V3DExists), those of a new view.
    const T3DViewRecord& ViewFields() const {
        static const T3DViewRecord closed;
        return V3DExists && View ? *View : closed;
    }
    // The view is open and either in front or behind the Select Load Case
    // dialog.
    bool ViewActive() const {
        return V3DExists && (ViewFields().FormActive || SelectLoadCaseActive);
    }
    bool GraphHasData(const std::string& name) const { return GraphsWithData.count(name) > 0; }
    bool Is2D() const { return Model.K2D3D == 2; }
};
