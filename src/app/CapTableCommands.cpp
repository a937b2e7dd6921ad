/*
 * Holds the table of cap editing commands and the work done around each editor. A command's entry
 * picks the grid table, caption and visible columns; once editing ends, the End functions copy row
 * counts from the tables into GroupData and pass them on to the mesh or the main window. The
 * counts are taken from the tables at that moment, so these functions must run after the edit.
 */
#include "app/CapTableCommands.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "tables/Column.h"
#include "tables/MainTables.h"

namespace {

// First and Last are inclusive column indices. Several entries share the plate or beam table and
// differ only in the columns they show.
constexpr TCapTableCommand kCommands[] = {
    {"CapNodeCoord", TCapTable::Nodes, nullptr, 0, 0},
    {"CapPlateConn", TCapTable::Plates, "Plate Connectivity", 0, 5},
    {"CapPlateOff", TCapTable::Plates, "Plate Offsets", 6, 8},
    {"CapBeamConn", TCapTable::Beams, "Beam Connectivity", 0, 3},
    {"BeamOffset", TCapTable::Beams, "Beam Offsets", 6, 8},
    {"BeamZones", TCapTable::Beams, "End Zones", 4, 5},
    {"BeamRotation", TCapTable::Beams, "Section Rotation", 9, 9},
};

// BeamConnect: number, section, node 1, node 2.
constexpr int kBeamIdColumns = 4;

} // namespace

std::span<const TCapTableCommand> CapTableCommands() {
    return kCommands;
}

TGridTable& CapTableOf(TMainTables& tables, TCapTable table) {
    switch (table) {
    case TCapTable::Nodes:
        return *tables.NodeCoordinates;
    case TCapTable::Plates:
        return *tables.PlateConnect;
    // Beams leave the switch for the final return, so every path returns a table.
    case TCapTable::Beams:
        break;
    }
    return *tables.BeamConnect;
}

void SetCapTableLooks(TGridTable& table, const TCapTableCommand& command) {
    if (!command.Caption)
        return;
    table.SetCaption(command.Caption);
    // Each column is set either way, so those hidden by an earlier command on the same table come
    // back.
    for (int column = 0; column < table.ColCount(); ++column)
        table.Columns(column).SetVisible(column >= command.First && column <= command.Last);
}

// A single row may be just the blank entry line: with number 1, section 1 and nodes 1 and 0 the
// count is 0. Two or more rows are counted without looking at their values.
int BeamCount(const TGridTable& beams) {
    const int rows = beams.RowCount();
    if (rows != 1)
        return rows;
    for (int column = 0; column < kBeamIdColumns && column < beams.ColCount(); ++column)
        if (beams.GetIntValue(column, 0) == 0)
            return 0;
    return 1;
}

void EndCapTableData(TCapTable table) {
    if (!GroupData)
        return;
    TGridTable& rows = CapTableOf(MainTables(), table);
    switch (table) {
    case TCapTable::Nodes:
        GroupData->NNODESC = rows.RowCount();
        GroupData->KodeNnodes = true;
        break;
    case TCapTable::Plates:
        GroupData->NPLATES = rows.RowCount();
        GroupData->KodeNplate = true;
        break;
    case TCapTable::Beams:
        GroupData->NBEAMS = BeamCount(rows);
        // Unlike nodes and plates, beams may count as none after editing, and the flag then goes
        // back to false.
        GroupData->KodeNbeams = GroupData->NBEAMS > 0;
        break;
    }
    // Runs last, after the new count and flag are in the model.
    CapModel().AutoFEM();
}

void EndPlateSections() {
    if (!GroupData)
        return;
    GroupData->NPLATEPR = MainTables().PlateSectionProps->RowCount();
    CapModel().Mesh().nmater = GroupData->NPLATEPR;
    GroupData->KodeNpltpr = true;
}

void EndRigidConstraints() {
    const int links = MainTables().RigidSet->RowCount();
    if (GroupData)
        GroupData->NRIGID = links;
    // The window's link count is updated even when no model is loaded.
    MainServices().Setntlinks(links);
}
