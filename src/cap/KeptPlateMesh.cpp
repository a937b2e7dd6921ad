/*
 * Copies the mesh tables and their counts on construction and writes them back on Restore, which
 * can be repeated because the copies stay unchanged.
 */
#include "cap/KeptPlateMesh.h"

#include "model/GrpData.h"
#include "tables/CellCopy.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <array>

namespace {

// The constructor and Restore pair tables and copies by position, so both depend on this one
// order.
std::array<TGridTable*, 4> MeshTables() {
    const TMainTables& t = MainTables();
    return {t.GridCoordinatesY, t.GridCoordinatesZ, t.NodeCoordinates, t.PlateConnect};
}

void CopyAll(TGridTable& destination, const TGridTable& source) {
    CopyTableColumns(destination, source, 0, source.ColCount() - 1);
}

} // namespace

TKeptPlateMesh::TKeptPlateMesh() {
    for (TGridTable* table : MeshTables()) {
        fCopies.push_back(TGridTable::CreateCopy(nullptr, *table, 0));
        CopyAll(*fCopies.back(), *table);
    }
    if (GroupData) {
        fNodes = GroupData->NNODESC;
        fPlates = GroupData->NPLATES;
        fNodesEntered = GroupData->KodeNnodes;
        fPlatesEntered = GroupData->KodeNplate;
    }
}

// Defined here because the header only declares TGridTable, and deleting the copies needs the
// complete type.
TKeptPlateMesh::~TKeptPlateMesh() = default;

void TKeptPlateMesh::Restore() const {
    const auto tables = MeshTables();
    for (size_t i = 0; i < tables.size(); ++i)
        CopyAll(*tables[i], *fCopies[i]);
    // Without a model the counts are neither kept nor restored.
    if (GroupData) {
        GroupData->NNODESC = fNodes;
        GroupData->NPLATES = fPlates;
        GroupData->KodeNnodes = fNodesEntered;
        GroupData->KodeNplate = fPlatesEntered;
    }
}
