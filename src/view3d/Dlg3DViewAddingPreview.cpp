// The yellow preview of a cap beam or plate that an add window is about to
// add, between the (displaced) nodes it names.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "view3d/CapNodeResults.h"

#include <algorithm>

namespace {

using TPoint = std::array<double, 3>;

// Node number n's drawing position; a number no node has is at the origin
// and does not move.
TPoint PreviewNode(const TDlg3DView& view, int number) {
    const TCapMesh& mesh = CapModel().Mesh();
    const int n = std::min(mesh.nnodes, static_cast<int>(mesh.NodeIndex.size()));
    const auto found = std::find(mesh.NodeIndex.begin(), mesh.NodeIndex.begin() + n, number);
    const int node = found == mesh.NodeIndex.begin() + n
                         ? -1
                         : static_cast<int>(found - mesh.NodeIndex.begin());
    double x = 0.0, y = 0.0, z = 0.0;
    GetNodeCoords(mesh, node, x, y, z);
    TPoint p{view.AdjustDepth(x), view.AdjustDepth(y), view.AdjustDepth(z)};
    if (view.ShowDeformedShape) {
        const TPoint d = NodeDisplacement(mesh, node);
        for (std::size_t a = 0; a < 3; ++a)
            p[a] += d[a] * view.dFactor;
    }
    return p;
}

// The straight line from a to b in equal pieces.
void DrawPieces(TDlg3DView& view, const TPoint& a, const TPoint& b, int pieces) {
    for (int h = 0; h < pieces; ++h) {
        const double s0 = static_cast<double>(h) / pieces;
        const double s1 = static_cast<double>(h + 1) / pieces;
        view.DrawLine(a[0] + (b[0] - a[0]) * s0, a[1] + (b[1] - a[1]) * s0,
                      a[2] + (b[2] - a[2]) * s0, a[0] + (b[0] - a[0]) * s1,
                      a[1] + (b[1] - a[1]) * s1, a[2] + (b[2] - a[2]) * s1);
    }
}

} // namespace

void TDlg3DView::DrawAddingBeam(int node1, int node2) {
    GL.Color(1.0, 1.0, 0.0, 1.0);
    DrawPieces(*this, PreviewNode(*this, node1), PreviewNode(*this, node2), 8);
}

void TDlg3DView::DrawAddingElem(int node1, int node2, int node3, int node4) {
    GL.Color(1.0, 1.0, 0.0, 1.0);
    const std::array<TPoint, 4> corners{PreviewNode(*this, node1), PreviewNode(*this, node2),
                                        PreviewNode(*this, node3), PreviewNode(*this, node4)};
    for (std::size_t k = 0; k < corners.size(); ++k)
        DrawPieces(*this, corners[k], corners[(k + 1) % corners.size()], 4);
}
