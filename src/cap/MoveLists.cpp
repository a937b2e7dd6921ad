#include "cap/MoveLists.h"

#include "cap/CapMesh.h"

#include <span>

namespace {

// One kind of element as the move rule sees it: the per-node counts of the
// mesh and of the move list, and the nodes of one element.
struct TElementKind {
    const std::vector<int>& Users; // NodeElemNumber or NodeBeamNumber
    const std::vector<int>& Moves; // Elem or Beam of the lists
};

bool Valid(const std::vector<int>& list, int node) {
    return node >= 0 && node < static_cast<int>(list.size());
}

int UsersOf(const std::vector<int>& users, int node) {
    return Valid(users, node) ? users[node] : 0;
}

// A node can move: every element at it is selected, or it is selected itself.
bool CanMove(const TElementKind& kind, int node) {
    if (!Valid(kind.Moves, node))
        return false;
    const int m = kind.Moves[node];
    const int users = UsersOf(kind.Users, node);
    return m != 0 && (m >= users || m == -users);
}

std::span<const int> PlateNodes(const TCapMesh& mesh, int plate) {
    return {mesh.ElemConnect[plate].data(), 4};
}

std::span<const int> BeamNodes(const TCapMesh& mesh, int beam) {
    return {mesh.BeamsConnect[beam].data(), 2};
}

bool AllMove(const TElementKind& kind, std::span<const int> nodes) {
    for (int node : nodes)
        if (!CanMove(kind, node))
            return false;
    return true;
}

// The selected elements of one kind that cannot move whole give up the
// corners that only they pulled; in selection order.
template <typename TNodesOf>
void DropPartialElements(const std::vector<int>& users, std::vector<int>& moves,
                         const std::vector<int>& selected, int count, TNodesOf nodesOf) {
    const TElementKind kind{users, moves};
    for (int e : selected) {
        if (e < 1 || e > count)
            continue;
        const std::span<const int> nodes = nodesOf(e - 1);
        if (AllMove(kind, nodes))
            continue;
        for (int node : nodes)
            if (Valid(moves, node) && moves[node] != 0 && moves[node] >= UsersOf(users, node))
                moves[node] = 0;
    }
}

template <typename TNodesOf>
void CountSelected(std::vector<int>& moves, const std::vector<int>& selected, int count,
                   TNodesOf nodesOf) {
    for (int e : selected)
        if (e >= 1 && e <= count)
            for (int node : nodesOf(e - 1))
                if (Valid(moves, node))
                    ++moves[node];
}

// The node's entry in the list by one kind's counts: pulled, selected, or
// none (the other kind decides).
enum class TMoveKind { None, Pulled, Selected, Neither };
TMoveKind MoveOf(const TElementKind& kind, int node) {
    const int m = kind.Moves[node];
    if (m == 0)
        return TMoveKind::None;
    const int users = UsersOf(kind.Users, node);
    if (m >= users)
        return TMoveKind::Pulled;
    if (m == -users)
        return TMoveKind::Selected;
    return TMoveKind::Neither;
}

} // namespace

bool TMoveLists::PlateMoves(const TCapMesh& mesh, int plate) const {
    return plate >= 0 && plate < mesh.nelemns &&
           AllMove({mesh.NodeElemNumber, Elem}, PlateNodes(mesh, plate));
}

bool TMoveLists::BeamMoves(const TCapMesh& mesh, int beam) const {
    return beam >= 0 && beam < mesh.ntbeams &&
           AllMove({mesh.NodeBeamNumber, Beam}, BeamNodes(mesh, beam));
}

TMoveLists CheckMoveDataNodes(const TCapMesh& mesh, const TPlacementSelection& selection) {
    TMoveLists lists;
    const int n = mesh.nnodes;
    lists.Elem.assign(n, 0);
    lists.Beam.assign(n, 0);
    auto plateNodes = [&](int plate) { return PlateNodes(mesh, plate); };
    auto beamNodes = [&](int beam) { return BeamNodes(mesh, beam); };
    CountSelected(lists.Elem, selection.Plates, mesh.nelemns, plateNodes);
    CountSelected(lists.Beam, selection.Beams, mesh.ntbeams, beamNodes);
    for (int e : selection.Nodes)
        if (e >= 1 && e <= n) {
            lists.Elem[e - 1] = -UsersOf(mesh.NodeElemNumber, e - 1);
            lists.Beam[e - 1] = -UsersOf(mesh.NodeBeamNumber, e - 1);
        }
    DropPartialElements(mesh.NodeElemNumber, lists.Elem, selection.Plates, mesh.nelemns, plateNodes);
    DropPartialElements(mesh.NodeBeamNumber, lists.Beam, selection.Beams, mesh.ntbeams, beamNodes);
    const TElementKind plates{mesh.NodeElemNumber, lists.Elem};
    const TElementKind beams{mesh.NodeBeamNumber, lists.Beam};
    for (int node = 0; node < n; ++node) {
        TMoveKind kind = MoveOf(plates, node);
        if (kind == TMoveKind::None || kind == TMoveKind::Neither)
            kind = MoveOf(beams, node);
        if (kind == TMoveKind::Pulled || kind == TMoveKind::Selected)
            lists.Index.push_back({node, kind == TMoveKind::Selected});
    }
    return lists;
}
