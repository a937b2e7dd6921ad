#pragma once

#include "loads/LoadGridEditor.h"

#include <string>
#include <vector>

// The concentrated loads at the pile cap of one load case: rows of
// ConLoadCases (model/LoadTableColumns.h, ConcLoadCol) nested in LoadCases
// column 19, counted in column 16. Each load is Fx, Fy, Mz, Fz, My, Mx and
// its point Xc, Yc, Zc. Forces and moments are stored in pounds and
// pound-inches (English) or kN and kN-m (SI), and shown in kips and kip-inches
// where the model loads in kips; coordinates are shown as stored, in feet or
// metres.

// Grid column of the first value; value k (ConLoadCases column k) is grid
// column k + 1.
constexpr int kCapLoadFirstValue = 1;
constexpr int kCapLoadValues = 9;

// The grid's columns in a model of kind K2D3D: the load's "Edit Load n"
// button, then the nine values with their units below the heading. In two
// dimensions Fz, My, Mx and Zc have width 0 (hidden: kept as read, and
// neither copied nor pasted, so a line of five values pastes) and the five
// others are wider.
std::vector<TLoadGridColumn> CapLoadColumns(int K2D3D, bool SIUnits, bool kips);

class TCapLoadsEditor : public TLoadGridEditor {
public:
    static constexpr int RowLimit = 100;

    TCapLoadsEditor();

    // "Concentrated Loads at Pile Cap for Load Case: " + casenumber + " (" +
    // casename + ")".
    static std::string WindowCaption(int casenumber, const std::string& casename);
    std::string GroupCaption() const;

    // The columns of the global model and the loads of case pos (1-based),
    // forces through AdjustLoad; the focus row is 1 when there are loads. A
    // case that does not exist shows none.
    void ShowLoadCaseValues(int pos);
    // The rows into case pos: the nested table holds exactly the rows, each
    // value 0 where its cell is empty or does not read, forces through
    // ReAdjustLoad; a cell that still shows the stored value keeps it
    // exactly. Then the count. Marks the model changed when the case then
    // holds other loads or count than before. Nothing for a case that does not
    // exist.
    void AssignConLoadCaseValues(int pos);
    // Grid row pos2 shown again from load pos2 of case pos.
    void UpdateConcentratedLoad(int pos, int pos2);
};
