// The rigid links of a flexible cap: each rigid set joins its master node to
// every slave it names (a node number, "ALL", or a node set), drawn as teal
// lines between the (displaced) nodes.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "cap/NumberIndex.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/CapNodePoints.h"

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

// The link between node indices a and b; none when either names no node.
void DrawLinkBetween(TDlg3DView& view, const TCapMesh& mesh, int a, int b) {
    if (a < 0 || b < 0)
        return;
    Teal(view.GL);
    DrawLinePieces(view.GL, NodeDrawingPosition(view, mesh, a), NodeDrawingPosition(view, mesh, b),
                   kLinkPieces);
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
    if (!ShowPileCapRigidLinks || !GroupData)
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
    if (!GroupData)
        return;
    const TCapMesh& mesh = CapModel().Mesh();
    DrawLinkBetween(*this, mesh, FindMeshNode(mesh, node1), FindMeshNode(mesh, node2));
}
