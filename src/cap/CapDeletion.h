#pragma once

#include <string>
#include <vector>

struct TCapMesh;
class TViewSelection;

// Deleting the piles and the flexible cap's nodes, plates and beams of the
// current model (GroupData, the tables of MainTables()). A pile's number is
// its row, so deleting a pile renumbers the piles after it; cap objects keep
// the numbers their tables store. A node is deleted only while no plate and
// no beam of the mesh uses it; the mesh is read as it stood before the
// command.

// The row-level operations, on 0-based rows; each removes the row whatever
// the table's least row count. A pile goes from both tables of its layout
// (2-D or 3-D).
void DeleteDataPile(int index);
void DeleteFEMNode(const TCapMesh& mesh, int index);
void DeleteFEMElem(int index);
void DeleteFEMBeam(int index);

// The deletion commands of the Edit menu.
enum class TDeletion { Piles, Nodes, UnconnectedNodes, Plates, Beams, AllSelected };

// The 3D view's selection: 1-based positions per kind, in ascending order.
struct TDeletionSelection {
    std::vector<int> Piles;
    std::vector<int> Nodes;
    std::vector<int> Plates;
    std::vector<int> Beams;
};

// The question the command asks before it deletes anything; when piles are
// deleted and the named pile sets or the beams between pile heads name by
// number a pile whose number the deletion changes, they are listed after it,
// since they keep their numbers and would then name other piles.
std::string DeletionQuestion(TDeletion what, const TDeletionSelection& selection);

// What the question adds when piles from number firstPile (1-based) on are
// deleted or moved up: the named pile sets and the beams between pile heads
// that name one of them by number, after a blank line; empty when none does.
std::string RenumberedPilesNote(int firstPile);

// How many objects of each kind a deletion removed.
struct TDeletionCounts {
    int Piles = 0;
    int Nodes = 0;
    int Plates = 0;
    int Beams = 0;
};

// Deletes what the command deletes (piles, then plates, beams and nodes for
// "Delete All Selected"), each list from its last entry, updates the model's
// count of each kind deleted from, rebuilds the mesh when cap objects went
// and marks the model changed; returns what went (a node still in use
// stays). The view's part (its boxes, selection and hiding) is the caller's.
TDeletionCounts DeleteObjects(TDeletion what, const TCapMesh& mesh,
                              const TDeletionSelection& selection);

// The status bar's account of a deletion: "2 piles deleted", "1 plate, 1 beam
// deleted", "Nothing deleted".
std::string DeletionStatusText(const TDeletionCounts& deleted);

// After a deletion the rows that moved up would carry the selection, hiding
// and highlights of others, and the rows past the new ends those of the
// objects deleted (the view's reset clears only the objects that remain): the
// view's boxes recomputed, every mark of the selection cleared
// (TViewSelection::ClearMarks), the selections reset and the picture rebuilt.
void RedrawAfterDeletion(TViewSelection& selection);
