/*
 * Works out the mode, row and number with which the node and plate dialogs open, through one
 * shared helper for adding and one for editing.
 */
#include "cap/NodePlateDialogStarts.h"

#include "cap/CapLookups.h"
#include "cap/CapMeshQueries.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

namespace {

constexpr int kAdd = 0;
constexpr int kEditSelected = 1;
constexpr int kEditOne = 2;

TCapObjectDialogStart AddStart(const TGridTable& table, bool TGroupData::*entered, int largest) {
    // A table with nothing entered still has its placeholder row, which the first object takes
    // over: 1 row and a clear flag give row 1, while 5 rows, a set flag and largest number 12 give
    // row 6 and number 13. A null GroupData counts as nothing entered.
    const bool any = GroupData && *GroupData.*entered;
    return {kAdd, table.RowCount() + (any ? 1 : 0), largest + 1};
}

TCapObjectDialogStart EditStart(int selected, int firstNumber) {
    return {selected > 0 ? kEditSelected : kEditOne, 0, firstNumber};
}

} // namespace

TCapObjectDialogStart AddNodeStart() {
    return AddStart(*MainTables().NodeCoordinates, &TGroupData::KodeNnodes, GetMaxNode());
}

TCapObjectDialogStart AddPlateStart() {
    return AddStart(*MainTables().PlateConnect, &TGroupData::KodeNplate, GetMaxPlate());
}

TCapObjectDialogStart EditNodeStart(int numberselectedFEMNodes) {
    return EditStart(numberselectedFEMNodes, GetNodeIndex(0));
}

TCapObjectDialogStart EditPlateStart(int numberselectedFEMElemns) {
    return EditStart(numberselectedFEMElemns, GetElemIndex(0));
}
