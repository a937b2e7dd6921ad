#pragma once

#include "loading/CapLoads.h"
#include "loading/Designators.h"
#include "model/SelectedCases.h"

#include <array>
#include <optional>

struct TCapMesh;
class TGroupData;
class TMainTables;

// Rebuilds the loads, springs and specified displacements of the flexible
// cap (TCapLoads) for the current selection, one quantity at a time. Rows of
// a case name their plates, nodes or beams by designators (sets in ElemSets2,
// NOdeSets2, BeamSets2; numbers as the mesh numbers its items, looked up in
// an index built once for the object). The springs are the model's own
// tables (DistSpringPlates, NodalConcSprings, DistSpringBeams with the counts
// NSPRPLATE, NSPRNODE, NSPRBEAM), taken once, unscaled, whenever a case or
// combination is selected. Items the mesh does not hold, cases and
// combinations that do not exist and an eleventh position on one beam add
// nothing; a designator that starts with a digit but is not a whole number
// adds nothing and is named in one message at the end of the operation.
//
// Each rebuild (no lc) clears its arrays to the mesh's counts, adds the
// selection and takes the extremes; each operation ending in 2 adds the rows
// of the 1-based case lc times lfact to the arrays as they stand.
class TEquivalentCapLoads {
public:
    TEquivalentCapLoads(TCapLoads& Loads, const TCapMesh& Mesh, TMainTables& Tables,
                        const TGroupData& Model);

    void EquivDistLoadPlatesCaseComb(const TLoadSelection& Selection);
    void EquivDistLoadPlatesCaseComb2(int lc, double lfact);
    // The springs ignore lc and lfact: the model's table, factor 1.
    void EquivDistSpringsPlatesCase(const TLoadSelection& Selection);
    void EquivDistSpringsPlatesCase2(int lc, double lfact);
    // Beam loads and springs: rows with "Axes" 1 go to the global arrays,
    // the others to the local ones.
    void EquivDistLoadBeamsCaseComb(const TLoadSelection& Selection);
    void EquivDistLoadBeamsCaseComb2(int lc, double lfact);
    void EquivDistSpringsBeamsCase(const TLoadSelection& Selection);
    void EquivDistSpringsBeamsCase2(int lc, double lfact);
    // Concentrated beam loads at their positions ("Direction" 1 global).
    void EquivConcLoadBeamsCaseComb(const TLoadSelection& Selection);
    void EquivConcLoadBeamsCaseComb2(int lc, double lfact);
    // Specified nodal displacements: a load case only; a combination leaves
    // them cleared. Components whose apply flag is 0 are not touched.
    void EquivSpecDispCase(const TLoadSelection& Selection);
    void EquivSpecDispCase2(int lc, double lfact);
    void EquivLoadNodesCaseComb(const TLoadSelection& Selection);
    void EquivLoadNodesCaseComb2(int lc, double lfact);
    void EquivSpringNodesCase(const TLoadSelection& Selection);
    void EquivSpringNodesCase2(int lc, double lfact);

    // Adds ConcLoads at distance xpos along beam index jj: to the global
    // arrays when ilocal is 1, else to the local ones. A position within 1e-8
    // of one in use shares its slot; past ten positions the load is dropped.
    void AddConcLoadCase(const TCapComponents& ConcLoads, double xpos, int jj, int ilocal);

    enum class TQuantity;
    enum class TItemKind { Plates, Nodes, Beams };

private:
    void Rebuild(TQuantity Quantity, const TLoadSelection& Selection);
    void AddCase(TQuantity Quantity, int lc, double lfact);
    void AddRows(TQuantity Quantity, int lc, double lfact);
    void ApplyRow(TQuantity Quantity, const TGridTable& Rows, int Row, double lfact,
                  const std::vector<int>& Items);
    void Clear(TQuantity Quantity);
    void Finish(TQuantity Quantity);
    const TDesignatorResolver& Resolver(TItemKind Kind);

    TCapLoads& fLoads;
    const TCapMesh& fMesh;
    TMainTables& fTables;
    const TGroupData& fModel;
    std::array<std::optional<TDesignatorResolver>, 3> fResolvers;
    TBadDesignatorReport fBadDesignators;
};
