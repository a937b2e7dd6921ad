// The nodal results that move the deformed flexible cap, and the node points
// and lines drawn from them.

#include "view3d/CapNodePoints.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "view3d/Dlg3DView.h"

#include <algorithm>

namespace {

// The range tests stand before the flag in the && chain, so a negative index, or one past nnodes
// or the end of NodeResultsKode, returns false without reading the vector. Only a flag of exactly
// 1 counts as results.
bool HasResults(const TCapMesh& Mesh, int inode) {
    return inode >= 0 && inode < Mesh.nnodes &&
           inode < static_cast<int>(Mesh.NodeResultsKode.size()) &&
           Mesh.NodeResultsKode[static_cast<std::size_t>(inode)] == 1;
}

} // namespace

std::array<double, 3> NodeDisplacement(const TCapMesh& Mesh, int inode) {
    std::array<double, 3> d{};
    if (HasResults(Mesh, inode))
        GetNodeDisps(Mesh, inode, d[0], d[1], d[2]);
    return d;
}

std::array<double, 3> NodeRotation(const TCapMesh& Mesh, int inode) {
    std::array<double, 3> r{};
    if (HasResults(Mesh, inode))
        GetNodeRots(Mesh, inode, r[0], r[1], r[2]);
    return r;
}

int FindMeshNode(const TCapMesh& Mesh, int number) {
    // The scan ends at the smaller of the node count and the list's size, so a list shorter than
    // nnodes is not overrun.
    const int n = std::min(Mesh.nnodes, static_cast<int>(Mesh.NodeIndex.size()));
    for (int k = 0; k < n; ++k)
        if (Mesh.NodeIndex[static_cast<std::size_t>(k)] == number)
            return k;
    return -1;
}

std::array<double, 3> NodeDrawingPosition(const TDlg3DView& view, const TCapMesh& Mesh,
                                          int inode) {
    double x = 0.0, y = 0.0, z = 0.0;
    GetNodeCoords(Mesh, inode, x, y, z);
    std::array<double, 3> p{view.AdjustDepth(x), view.AdjustDepth(y), view.AdjustDepth(z)};
    if (view.ShowDeformedShape) {
        const std::array<double, 3> d = NodeDisplacement(Mesh, inode);
        // The displacement is magnified by dFactor alone and added after AdjustDepth has converted
        // the coordinates; it does not pass through AdjustDepth itself.
        for (std::size_t a = 0; a < 3; ++a)
            p[a] += d[a] * view.dFactor;
    }
    return p;
}

void DrawLinePieces(TglWindow& gl, const std::array<double, 3>& a, const std::array<double, 3>& b,
                    int pieces) {
    // The point at fraction h / pieces of the way: with 4 pieces, h = 1 gives s = 0.25. With
    // pieces at 0 or below the loop never calls this, so nothing is divided by zero.
    const auto at = [&](int h) {
        const double s = static_cast<double>(h) / pieces;
        gl.Vertex3(a[0] + (b[0] - a[0]) * s, a[1] + (b[1] - a[1]) * s, a[2] + (b[2] - a[2]) * s);
    };
    gl.glBegins(GLC::LINES);
    for (int h = 0; h < pieces; ++h) {
        // LINES takes its vertices in pairs, so each inner point is sent twice: 4 pieces make 8
        // vertices.
        at(h);
        at(h + 1);
    }
    gl.glEnds();
}
