// The yellow preview of a cap beam or plate that an add window is about to
// add, between the (displaced) nodes it names.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "view3d/CapNodePoints.h"

namespace {

using TPoint = std::array<double, 3>;

// Node number n's drawing position; a number no node has is at the origin
// and does not move.
TPoint PreviewNode(const TDlg3DView& view, int number) {
    const TCapMesh& mesh = CapModel().Mesh();
    return NodeDrawingPosition(view, mesh, FindMeshNode(mesh, number));
}

} // namespace

void TDlg3DView::DrawAddingBeam(int node1, int node2) {
    if (!GroupData)
        return;
    GL.Color(1.0, 1.0, 0.0, 1.0);
    DrawLinePieces(GL, PreviewNode(*this, node1), PreviewNode(*this, node2), 8);
}

void TDlg3DView::DrawAddingElem(int node1, int node2, int node3, int node4) {
    if (!GroupData)
        return;
    GL.Color(1.0, 1.0, 0.0, 1.0);
    const std::array<TPoint, 4> corners{PreviewNode(*this, node1), PreviewNode(*this, node2),
                                        PreviewNode(*this, node3), PreviewNode(*this, node4)};
    for (std::size_t k = 0; k < corners.size(); ++k)
        DrawLinePieces(GL, corners[k], corners[(k + 1) % corners.size()], 4);
}
