#pragma once

struct TControlDefaults;
struct TControlOptionMarks;

// What the load-case and combination dialogs need of the main window beyond
// the model and its tables (which they reach directly) and the changed flag
// (MainServices()). The main window implements it.
class ILoadingWindow {
public:
    virtual ~ILoadingWindow() = default;

    // Row i (0-based) of LoadCases takes the defaults of a new case, from the
    // program defaults in the model's units.
    virtual void InitLoadCaseValues(int i) = 0;
    // Recomputes the equivalent loads of the current result selection.
    virtual void EquivDistLoadCaseComb2() = 0;
    // The cases were renumbered: the results that were read belong to other
    // numbers and are no longer shown.
    virtual void CaseResultsInvalidated() = 0;

    // The program defaults of the analysis control options (kept with the
    // settings), and the marks of those that SetControlOptionsAllLoads
    // writes into every case and combination row.
    virtual TControlDefaults& ControlDefaults() = 0;
    virtual TControlOptionMarks& ControlMarks() = 0;
    virtual void SetControlOptionsAllLoads() = 0;
};
