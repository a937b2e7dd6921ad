#pragma once

#include "cap/CapModel.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

class TGridTable;

// Displaced copies of cap nodes, plates and beams of the current model. A
// copy whose node, plate or beam is there already adds nothing: the same
// point within 1e-6 on each axis, the same corners in one of their cyclic
// orders, the same ends in either order (FindNodeCoords, FindElemConnect,
// FindBeamConnect of CapLookups.h). The batch keeps indexes of the three
// tables in step with every row it adds, so each look-up sees what the copies
// before it added, as those look-ups would after each addition, without
// scanning the tables; the additions go through CapModel() and the mesh is
// rebuilt once, when the batch ends.
class TCapCopyBatch {
public:
    TCapCopyBatch();

    // A copy of node row index displaced by the vector; true when a node was
    // added (numbered GetMaxNode + 1).
    bool CopyAddDataNode(int index, double x2, double y2, double z2);
    // A copy of plate row index with the section and offsets of its source;
    // each corner is the node found at the displaced point or a node added
    // there. True when a plate was added; nodes added on the way stay.
    bool CopyAddDataElem(int index, double x2, double y2, double z2);
    // A copy of beam row index with its section, end zones, offsets and
    // rotation; its ends as a plate's corners.
    bool CopyAddDataBeam(int index, double x2, double y2, double z2);

private:
    using TCell = std::array<std::int64_t, 3>;
    struct TCellHash {
        std::size_t operator()(const TCell& c) const;
    };

    void IndexNodes();
    void IndexPlates();
    void IndexBeams();
    void IndexNode(int row);
    void IndexPlate(int row);
    void IndexBeam(int row);

    // The row of the first node at the point, -1 when none.
    int FindNode(const std::array<double, 3>& point) const;
    // The number of the node at the point, added when there is none; -1 when
    // the node table is full.
    int NodeAt(const std::array<double, 3>& point);
    // The coordinates of the node numbered number; false when no node has it.
    bool NodeCoords(int number, std::array<double, 3>& point) const;

    // The edits of the batch rebuild the mesh once, at its end.
    TDeferredCapRebuild fDeferred;
    TGridTable& fNodes;
    TGridTable& fPlates;
    TGridTable& fBeams;
    std::unordered_map<TCell, std::vector<int>, TCellHash> fNodeCells;
    std::unordered_map<int, int> fNodeRows;
    std::map<std::array<int, 4>, int> fPlateRows;
    std::map<std::pair<int, int>, int> fBeamRows;
    int fMaxNode = 0;
    int fMaxPlate = 0;
    int fMaxBeam = 0;
};
