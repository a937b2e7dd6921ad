#pragma once

#include "loads/LoadGridEditor.h"

#include <string>
#include <vector>

// The specified displacements at nodes of a flexible cap of one load case:
// rows of NodalDispPlates nested in LoadCases column 48, counted in column
// 47. A row names a node (with End and Incr), "ALL" or a node set, and for
// each of Ux, Uy, Uz, Rx, Ry, Rz a flag (1: specified) and the value, stored
// as shown (inches or metres, radians). A value keeps its number while its
// flag is 0.

// Grid columns: 0 the row number, 1 the designator, 2 End, 3 Incr, then per
// degree of freedom k (0 .. 5) its flag at 4 + 2k and its value at 5 + 2k.
constexpr int kNodalDispFirstFlag = 4;
constexpr int kNodalDispFreedoms = 6;

std::vector<TLoadGridColumn> NodalDispColumns(bool SIUnits);
// The flag column that enables the value in col; -1 for the other columns.
int NodalDispFlagOf(int col);

class TNodalDispEditor : public TLoadGridEditor {
public:
    static constexpr int RowLimit = 1000;
    static constexpr int PasteLimit = 100;

    TNodalDispEditor();

    // "Displacements at Nodes for Load Case: " + casenumber + " (" + casename + ")".
    static std::string WindowCaption(int casenumber, const std::string& casename);
    std::string GroupCaption() const;
    // Whether the value field over the cell takes input: a value only while
    // its flag is "1".
    bool ValueEnabled(int col, int row) const;

    // The records of case pos (1-based); none for a case that does not exist.
    void ShowLoadCaseValues(int pos);
    // The rows into case pos and its count; marks the model changed when the
    // case then holds other records than before.
    void AssignPlateLoadCaseValues(int pos);
};
