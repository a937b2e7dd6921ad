#pragma once

class TGroupData;
struct TCapMesh;

// The working mesh from the cap tables of MainTables() and the model's
// counts. The rebuild is total: node, plate and beam arrays, shared-edge
// codes, the node-to-plate and node-to-beam lists and the extent. A count of
// the model (NNODESC, NPLATES, NBEAMS, NPLATEPR) only says whether its part
// exists; the table's row count is then the count. A part that does not
// exist has count 0 and keeps its arrays. Neither changes the tables or
// shows anything.

// After every change of the cap tables and of the model's units.
void AutoFEM(TCapMesh& Mesh, const TGroupData& Model);
// After an input file has been read (Model is the model being read): as
// AutoFEM, and nsectpr from the model's NSECTPR and the Sections table.
void InitFEM(TCapMesh& Mesh, const TGroupData& Model);
// Before an input file is read: the counts nnodes, nelemns, nmater and
// ntbeams to 0; the arrays stay.
void ResetFEM(TCapMesh& Mesh);
