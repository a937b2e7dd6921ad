#pragma once

#include "cap/PileValues.h"

#include <array>
#include <vector>

class TGroupData;
struct TCapMesh;

// The flags of the multi-object edits: entry i is the operation's flag k(i+1)
// and says whether that value is written.
using TNodeKodes = std::array<bool, 3>;
using TPlateKodes = std::array<bool, 8>;
using TBeamKodes = std::array<bool, 9>;

// The flexible cap as the windows change it: the main window's working mesh
// and the operations that change the cap tables of the current model
// (GroupData) and then rebuild the mesh. The main window installs its own;
// the dialogs, views and commands reach it through CapModel().
//
// Every editing operation writes the named cells, updates the model's count
// and data-entered flag where stated, rebuilds the mesh (AutoFEM) and marks
// the model changed. Its caller has checked the values (node numbers that
// exist, a plate or beam that does not exist yet: CapLookups.h); it returns
// false and changes nothing for a row outside its table, for a table that
// already holds its MaxRows rows and when there is no model. "Row" arguments
// are 0-based rows, numbers the user's node, plate and beam numbers.
class ICapModel {
public:
    virtual ~ICapModel() = default;

    // The working mesh and the results read for it.
    virtual TCapMesh& Mesh() = 0;

    // The rebuilds of CapMeshBuild.h on the current model, and for the model
    // being read from a file.
    virtual void AutoFEM() = 0;
    virtual void InitFEM(const TGroupData& Model) = 0;
    virtual void ResetFEM() = 0;
    // The regular mesh of CapMeshGeneration.h into the tables of the current
    // model; the caller rebuilds the mesh and marks the model changed.
    virtual bool GenerFEM(int shapetype, int platekode, int beamkode, int intbeam,
                          int platemater, int beammater, double xcoord, double thickness,
                          double offsetplate, double offsetbeam) = 0;

    // Nodes: number, then X, Y, Z. Adding the first node fills the placeholder
    // row; NNODESC := rows and KodeNnodes := True. The edits keep the count;
    // the Kodes form writes only the flagged coordinates and keeps the number.
    virtual bool AddNodeCoords(int node, double xx, double yy, double zz) = 0;
    virtual bool EditNodeCoords(int node, int index, double xx, double yy, double zz) = 0;
    virtual bool EditNodeCoordsKodes(int node, const TNodeKodes& k, double xx, double yy,
                                     double zz) = 0;

    // Plates: corners n1 to n4 (node numbers), section n5, offsets f6 to f8.
    // Each sets NPLATES := rows and KodeNplate := True; the Kodes form writes
    // k1 to k4 the corners, k5 the section, k6 to k8 the offsets.
    virtual bool AddPlateElem(int elem, int n1, int n2, int n3, int n4, int n5, double f6,
                              double f7, double f8) = 0;
    virtual bool EditPlateElem(int elem, int index, int n1, int n2, int n3, int n4, int n5,
                               double f6, double f7, double f8) = 0;
    virtual bool EditPlateElemKodes(int elem, const TPlateKodes& k, int n1, int n2, int n3,
                                    int n4, int n5, double f6, double f7, double f8) = 0;

    // Beams: ends n1 and n2 (node numbers), section n3, end zones f4 and f5,
    // offsets f6 to f8, section rotation f9. Each sets NBEAMS := rows and
    // KodeNbeams := True; the Kodes form writes k1 and k2 the ends, k3 the
    // section, k4 to k9 the values f4 to f9.
    virtual bool AddBeamElem(int elem, int n1, int n2, int n3, double f4, double f5, double f6,
                             double f7, double f8, double f9) = 0;
    virtual bool EditBeamElem(int elem, int index, int n1, int n2, int n3, double f4, double f5,
                              double f6, double f7, double f8, double f9) = 0;
    virtual bool EditBeamElemKodes(int elem, const TBeamKodes& k, int n1, int n2, int n3,
                                   double f4, double f5, double f6, double f7, double f8,
                                   double f9) = 0;
    // ---- Pile editing: the operations the pile dialog (TdlgNewPile) calls ----
    // Piles are 1-based rows of the pile tables of the model's kind (2-D:
    // PileGroup2D with Pile2DXY, 3-D: PileGroup3D with Pile3Dxyzt); values
    // are stored values (TPileValues). These defaults write and load nothing
    // and answer false.
    // Appends a pile with every value (the first pile takes the placeholder
    // row), sets KodeNpile, marks the model changed and reports the piles
    // added.
    virtual bool AddDataPile(const TPileValues& /*pile*/) { return false; }
    // Writes into pile index the values whose marks are above 1; marks the
    // model changed.
    virtual bool ChangeDataPile(int /*index*/, const TPileEdit& /*pile*/) { return false; }
    // ChangeDataPile for every pile selected in the 3D view.
    virtual bool ChangeDataPiles(const TPileEdit& /*pile*/) { return false; }
    // The values of pile ARow, every mark 0; false for no such pile.
    virtual bool ShowEditPile(int /*ARow*/, TPileEdit& /*pile*/) { return false; }
    // The values of the first pile selected in the 3D view (pile 1 when that
    // entry is not positive) with mark 1 where the selected piles differ
    // from it and 0 elsewhere (the reduction-factor sets always 0).
    virtual bool EditSelectedPile(TPileEdit& /*pile*/) { return false; }
    // The 3D view redraws the piles.
    virtual void RedrawPileChanges() {}

    // The Kodes edits of many rows at once with one rebuild and one changed
    // mark: the all-selected modes of the node, plate and beam dialogs.
    // Nothing is written when any row lies outside its table.
    virtual bool EditNodesCoordsKodes(const std::vector<int>& nodes, const TNodeKodes& k,
                                      double xx, double yy, double zz) = 0;
    virtual bool EditPlatesElemKodes(const std::vector<int>& elems, const TPlateKodes& k, int n1,
                                     int n2, int n3, int n4, int n5, double f6, double f7,
                                     double f8) = 0;
    virtual bool EditBeamsElemKodes(const std::vector<int>& elems, const TBeamKodes& k, int n1,
                                    int n2, int n3, double f4, double f5, double f6, double f7,
                                    double f8, double f9) = 0;
};

// The cap model over a mesh it does not own, on the tables of MainTables()
// and the model in GroupData; changes are marked through MainServices().
class TCapModel : public ICapModel {
public:
    explicit TCapModel(TCapMesh& mesh) : fMesh(mesh) {}

    TCapMesh& Mesh() override { return fMesh; }
    void AutoFEM() override;
    void InitFEM(const TGroupData& Model) override;
    void ResetFEM() override;
    bool GenerFEM(int shapetype, int platekode, int beamkode, int intbeam, int platemater,
                  int beammater, double xcoord, double thickness, double offsetplate,
                  double offsetbeam) override;

    bool AddNodeCoords(int node, double xx, double yy, double zz) override;
    bool EditNodeCoords(int node, int index, double xx, double yy, double zz) override;
    bool EditNodeCoordsKodes(int node, const TNodeKodes& k, double xx, double yy,
                             double zz) override;
    bool AddPlateElem(int elem, int n1, int n2, int n3, int n4, int n5, double f6, double f7,
                      double f8) override;
    bool EditPlateElem(int elem, int index, int n1, int n2, int n3, int n4, int n5, double f6,
                       double f7, double f8) override;
    bool EditPlateElemKodes(int elem, const TPlateKodes& k, int n1, int n2, int n3, int n4,
                            int n5, double f6, double f7, double f8) override;
    bool AddBeamElem(int elem, int n1, int n2, int n3, double f4, double f5, double f6,
                     double f7, double f8, double f9) override;
    bool EditBeamElem(int elem, int index, int n1, int n2, int n3, double f4, double f5,
                      double f6, double f7, double f8, double f9) override;
    bool EditBeamElemKodes(int elem, const TBeamKodes& k, int n1, int n2, int n3, double f4,
                           double f5, double f6, double f7, double f8, double f9) override;
    bool EditNodesCoordsKodes(const std::vector<int>& nodes, const TNodeKodes& k, double xx,
                              double yy, double zz) override;
    bool EditPlatesElemKodes(const std::vector<int>& elems, const TPlateKodes& k, int n1, int n2,
                             int n3, int n4, int n5, double f6, double f7, double f8) override;
    bool EditBeamsElemKodes(const std::vector<int>& elems, const TBeamKodes& k, int n1, int n2,
                            int n3, double f4, double f5, double f6, double f7, double f8,
                            double f9) override;

    // The pile editing of cap/PileEditing.h on the piles selected in the 3D view.
    bool AddDataPile(const TPileValues& pile) override;
    bool ChangeDataPile(int index, const TPileEdit& pile) override;
    bool ChangeDataPiles(const TPileEdit& pile) override;
    bool ShowEditPile(int ARow, TPileEdit& pile) override;
    bool EditSelectedPile(TPileEdit& pile) override;
    void RedrawPileChanges() override;

private:
    // The rebuild and the changed mark that end every edit.
    void Changed();

    TCapMesh& fMesh;
};

// The cap model in use: the main window's once it has installed it, else
// one over a mesh of its own.
ICapModel& CapModel();
// Installs a cap model (nullptr restores the default) and returns the
// previous one, nullptr for the default. Not owned.
ICapModel* SetCapModel(ICapModel* model);

// While one lives, the edits of TCapModel skip their rebuild (the changed mark
// stays); the last to go rebuilds the mesh once when an edit ran meanwhile.
// For batches whose look-ups read the tables, not the mesh.
class TDeferredCapRebuild {
public:
    TDeferredCapRebuild();
    ~TDeferredCapRebuild();
    TDeferredCapRebuild(const TDeferredCapRebuild&) = delete;
    TDeferredCapRebuild& operator=(const TDeferredCapRebuild&) = delete;
};
