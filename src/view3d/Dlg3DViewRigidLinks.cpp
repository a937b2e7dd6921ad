// The rigid links of a flexible cap: each rigid set joins its master node to
// every slave it names (a node number, "ALL", or a node set), drawn as teal
// lines between the (displaced) nodes.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "cap/NumberIndex.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/CapNodeResults.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>

namespace {

constexpr int kLinkPieces = 8;

void Teal(TglWindow& gl) { gl.Color(0.0, 0.5, 0.5, 1.0); }

// The node number an entry of decimal digits names; false for anything else
// (signs, blanks, words, a number beyond the integers).
bool NodeNumber(const std::string& text, int& number) {
    if (text.empty() || !std::all_of(text.begin(), text.end(),
                                     [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// The members of the first node set (after the built-in "ALL") named name
// that has members; nullptr when none.
const TGridTable* NodeSetMembers(const std::string& name) {
    const TGridTable& sets = *MainTables().NOdeSets2;
    for (int row = 1; row < sets.RowCount(); ++row) {
        const TGridTable* members = sets.GetDataValue(2, row);
        if (sets.GetIntValue(1, row) > 0 && members && members->RowCount() > 0 &&
            sets.GetStringValue(0, row) == name)
            return members;
    }
    return nullptr;
}

// The node's drawing position, displaced with the deformed shape.
std::array<double, 3> LinkEnd(const TDlg3DView& view, const TCapMesh& mesh, int node) {
    double x = 0.0, y = 0.0, z = 0.0;
    GetNodeCoords(mesh, node, x, y, z);
    std::array<double, 3> p{view.AdjustDepth(x), view.AdjustDepth(y), view.AdjustDepth(z)};
    if (view.ShowDeformedShape) {
        const std::array<double, 3> d = NodeDisplacement(mesh, node);
        for (std::size_t a = 0; a < 3; ++a)
            p[a] += d[a] * view.dFactor;
    }
    return p;
}

// The link between node indices a and b; none when either names no node.
void DrawLinkBetween(TDlg3DView& view, const TCapMesh& mesh, int a, int b) {
    if (a < 0 || b < 0)
        return;
    const std::array<double, 3> A = LinkEnd(view, mesh, a);
    const std::array<double, 3> B = LinkEnd(view, mesh, b);
    Teal(view.GL);
    view.GL.glBegins(GLC::LINES);
    for (int h = 1; h <= kLinkPieces; ++h) {
        const double s0 = static_cast<double>(h - 1) / kLinkPieces;
        const double s1 = static_cast<double>(h) / kLinkPieces;
        view.GL.Vertex3(A[0] + (B[0] - A[0]) * s0, A[1] + (B[1] - A[1]) * s0,
                        A[2] + (B[2] - A[2]) * s0);
        view.GL.Vertex3(A[0] + (B[0] - A[0]) * s1, A[1] + (B[1] - A[1]) * s1,
                        A[2] + (B[2] - A[2]) * s1);
    }
    view.GL.glEnds();
}

// Calls link(n) for every slave node number n of one entry of master m.
void ForEachSlave(const TCapMesh& mesh, int m, const std::string& entry,
                  const std::function<void(int)>& link) {
    int number = 0;
    if (NodeNumber(entry, number)) {
        link(number);
    } else if (entry == "ALL") {
        for (int k = 0; k < mesh.nnodes && k < static_cast<int>(mesh.NodeIndex.size()); ++k)
            if (mesh.NodeIndex[static_cast<std::size_t>(k)] != m)
                link(mesh.NodeIndex[static_cast<std::size_t>(k)]);
    } else if (!entry.empty()) {
        if (const TGridTable* members = NodeSetMembers(entry))
            for (int row = 0; row < members->RowCount(); ++row)
                if (const int n = members->GetIntValue(0, row); n != m)
                    link(n);
    }
}

} // namespace

void TDlg3DView::DrawRigidLinks() {
    if (!ShowPileCapRigidLinks)
        return;
    Teal(GL);
    TCapMesh& mesh = CapModel().Mesh();
    int largest = 0;
    int smallest = 0;
    const TNumberIndex nodes(mesh.NodeIndex,
                             std::min(mesh.nnodes, static_cast<int>(mesh.NodeIndex.size())),
                             largest, smallest);
    const TGridTable& sets = *MainTables().RigidSet;
    const int count = std::min(MainServices().ntlinks(), sets.RowCount());
    for (int row = 0; row < count; ++row) {
        const int m = sets.GetIntValue(0, row);
        const TGridTable* slaves = sets.GetDataValue(1, row);
        if (m <= 0 || !slaves || slaves->RowCount() == 0)
            continue;
        const int master = nodes.Find(m);
        for (int s = 0; s < slaves->RowCount(); ++s)
            ForEachSlave(mesh, m, slaves->GetStringValue(0, s), [&](int n) {
                DrawLinkBetween(*this, mesh, master, nodes.Find(n));
            });
    }
}

void TDlg3DView::DrawRigidLink(int node1, int node2) {
    const TCapMesh& mesh = CapModel().Mesh();
    const auto find = [&mesh](int number) {
        const int n = std::min(mesh.nnodes, static_cast<int>(mesh.NodeIndex.size()));
        for (int k = 0; k < n; ++k)
            if (mesh.NodeIndex[static_cast<std::size_t>(k)] == number)
                return k;
        return -1;
    };
    DrawLinkBetween(*this, mesh, find(node1), find(node2));
}
