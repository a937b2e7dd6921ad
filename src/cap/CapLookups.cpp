/*
 * Searches the cap's node, plate and beam tables row by row and prepares the starting values of
 * their add and edit dialogs. The finders share FirstRow and return a 0-based row or -1, while the
 * GetMax functions return the largest stored number. Nothing is cached, so each call scans the
 * table as it stands.
 */
#include "cap/CapLookups.h"

#include "cap/CapMeshQueries.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

int FirstRow(const TGridTable& table, const std::function<bool(int row)>& matches) {
    for (int row = 0; row < table.RowCount(); ++row)
        if (matches(row))
            return row;
    return -1;
}

int MaxNumber(const TGridTable& table) {
    int largest = 0;
    // Row 0 sets the starting value, so the result is a number really stored even if all are
    // negative; an empty table gives 0, and numbering then starts at 1.
    for (int row = 0; row < table.RowCount(); ++row)
        largest = row == 0 ? table.GetIntValue(0, row) : std::max(largest, table.GetIntValue(0, row));
    return largest;
}

bool Near(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

} // namespace

int FindNode(int node1) {
    const TGridTable& nodes = *MainTables().NodeCoordinates;
    return FirstRow(nodes, [&](int row) { return nodes.GetIntValue(0, row) == node1; });
}

// The row exceptRow is passed over, so a node being edited need not match itself; a negative value
// excludes none.
int FindNodeCoords(double xx, double yy, double zz, int exceptRow) {
    const TGridTable& nodes = *MainTables().NodeCoordinates;
    return FirstRow(nodes, [&](int row) {
        return row != exceptRow && Near(nodes.GetFloatValue(1, row), xx) &&
               Near(nodes.GetFloatValue(2, row), yy) && Near(nodes.GetFloatValue(3, row), zz);
    });
}

int FindElemConnect(int n1, int n2, int n3, int n4, int exceptRow) {
    const TGridTable& plates = *MainTables().PlateConnect;
    const int wanted[4] = {n1, n2, n3, n4};
    return FirstRow(plates, [&](int row) {
        if (row == exceptRow)
            return false;
        // Tries the four starting corners in the same direction. A row with 4, 7, 9, 2 matches 7,
        // 9, 2, 4 at shift 1, but not the reversed 4, 2, 9, 7.
        for (int shift = 0; shift < 4; ++shift) {
            bool same = true;
            for (int k = 0; k < 4 && same; ++k)
                same = plates.GetIntValue(2 + (k + shift) % 4, row) == wanted[k];
            if (same)
                return true;
        }
        return false;
    });
}

int FindBeamConnect(int n1, int n2, int exceptRow) {
    const TGridTable& beams = *MainTables().BeamConnect;
    return FirstRow(beams, [&](int row) {
        if (row == exceptRow)
            return false;
        const int a = beams.GetIntValue(2, row);
        const int b = beams.GetIntValue(3, row);
        return (a == n1 && b == n2) || (a == n2 && b == n1);
    });
}

int GetMaxNode() {
    return MaxNumber(*MainTables().NodeCoordinates);
}

int GetMaxPlate() {
    return MaxNumber(*MainTables().PlateConnect);
}

int GetMaxBeam() {
    return MaxNumber(*MainTables().BeamConnect);
}

namespace {

// The member pointer picks the flag of the kind in question. With 5 rows, the flag set and 12 as
// the largest number, the result is {0, 6, 13}; with the flag unset or no GroupData, the middle
// value is 5.
TElementDialogStart AddStart(const TGridTable& table, bool TGroupData::*entered, int largest) {
    const int rows = table.RowCount();
    return {0, GroupData && *GroupData.*entered ? rows + 1 : rows, largest + 1};
}

// The first value is 1 with a selection and 2 without. The callers pass the number at index 0,
// whatever is selected.
TElementDialogStart EditStart(int numberselected, int firstNumber) {
    return {numberselected > 0 ? 1 : 2, 0, firstNumber};
}

} // namespace

TBeamDialogStart AddBeamStart() {
    return AddStart(*MainTables().BeamConnect, &TGroupData::KodeNbeams, GetMaxBeam());
}

TBeamDialogStart EditBeamStart(int numberselectedFEMBeams) {
    return EditStart(numberselectedFEMBeams, GetBeamIndex(0));
}

TElementDialogStart AddNodeStart() {
    return AddStart(*MainTables().NodeCoordinates, &TGroupData::KodeNnodes, GetMaxNode());
}

TElementDialogStart EditNodeStart(int numberselectedFEMNodes) {
    return EditStart(numberselectedFEMNodes, GetNodeIndex(0));
}

TElementDialogStart AddPlateStart() {
    return AddStart(*MainTables().PlateConnect, &TGroupData::KodeNplate, GetMaxPlate());
}

TElementDialogStart EditPlateStart(int numberselectedFEMElemns) {
    return EditStart(numberselectedFEMElemns, GetElemIndex(0));
}
