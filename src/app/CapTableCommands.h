#pragma once

#include <span>

class TGridTable;
class TMainTables;

// The table commands of the flexible cap: each opens the editor of one cap
// table with its caption and its columns, and after the editor closes takes
// the count of what the table holds into the model and rebuilds the mesh.
// The caption and columns stay on the table until the next command of the
// family sets its own.

enum class TCapTable { Nodes, Plates, Beams };

struct TCapTableCommand {
    const char* Item;
    TCapTable Table;
    // nullptr: the table keeps its caption and columns.
    const char* Caption;
    // Columns First to Last shown, every other one hidden.
    int First;
    int Last;
};
std::span<const TCapTableCommand> CapTableCommands();

TGridTable& CapTableOf(TMainTables& tables, TCapTable table);
// The caption and the visible columns of the command on its table.
void SetCapTableLooks(TGridTable& table, const TCapTableCommand& command);

// The steps after the editor closed: the model's count and data-entered flag
// of the table, the mesh rebuilt. Beams are counted by BeamCount.
void EndCapTableData(TCapTable table);
// The beams of the beam table: its rows, except that a single row counts
// only when its beam number, section and both nodes are all non-zero.
int BeamCount(const TGridTable& beams);

// After the plate sections were edited: their count, the plate materials of
// the mesh and the data-entered flag.
void EndPlateSections();
// After the rigid constraints were edited: their count, in the model and in
// the window's link count.
void EndRigidConstraints();
