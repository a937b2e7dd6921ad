#pragma once

#include "cap/CapMesh.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <array>
#include <vector>

// A flexible-cap mesh written straight into a TCapMesh for the drawing
// tests, and the cap beam sections it uses.
namespace CapScene {

// An empty mesh.
inline void Clear(TCapMesh& m) { m = TCapMesh{}; }

// Each adder first drops what its arrays hold beyond the count (a reset of
// the mesh keeps them).
inline int AddNode(TCapMesh& m, int number, double x, double y, double z) {
    const auto n = static_cast<std::size_t>(m.nnodes);
    m.NodeCoords.resize(n);
    m.NodeIndex.resize(n);
    m.NodeElemNumber.resize(n);
    m.NodeElemIndex.resize(n);
    m.NodeBeamNumber.resize(n);
    m.NodeBeamIndex.resize(n);
    m.NodeCoords.push_back({x, y, z});
    m.NodeIndex.push_back(number);
    m.NodeElemNumber.push_back(0);
    m.NodeElemIndex.emplace_back();
    m.NodeBeamNumber.push_back(0);
    m.NodeBeamIndex.emplace_back();
    return m.nnodes++;
}

// A plate on node indices, edges of its own unless codes say otherwise.
inline int AddPlate(TCapMesh& m, int number, std::array<int, 4> nodes, int section = 1,
                    std::array<int, 4> codes = {0, 0, 0, 0}) {
    const auto n = static_cast<std::size_t>(m.nelemns);
    m.ElemConnect.resize(n);
    m.ElemOffset.resize(n);
    m.ElemMater.resize(n);
    m.ElemIndex.resize(n);
    m.EdgeCodes.resize(n);
    m.ElemConnect.push_back(nodes);
    m.ElemOffset.push_back({0.0, 0.0, 0.0});
    m.ElemMater.push_back(section);
    m.ElemIndex.push_back(number);
    m.EdgeCodes.push_back(codes);
    for (const int node : nodes) {
        m.NodeElemIndex[static_cast<std::size_t>(node)].push_back(m.nelemns);
        ++m.NodeElemNumber[static_cast<std::size_t>(node)];
    }
    return m.nelemns++;
}

inline int AddBeam(TCapMesh& m, int number, int node1, int node2, int section = 1) {
    const auto n = static_cast<std::size_t>(m.ntbeams);
    m.BeamsConnect.resize(n);
    m.BeamsOffset.resize(n);
    m.BeamsEnds.resize(n);
    m.BeamsSect.resize(n);
    m.BeamsRotation.resize(n);
    m.BeamsIndex.resize(n);
    m.BeamsConnect.push_back({node1, node2});
    m.BeamsOffset.push_back({0.0, 0.0, 0.0});
    m.BeamsEnds.push_back({0.0, 0.0});
    m.BeamsSect.push_back(section);
    m.BeamsRotation.push_back(0.0);
    m.BeamsIndex.push_back(number);
    for (const int node : {node1, node2}) {
        m.NodeBeamIndex[static_cast<std::size_t>(node)].push_back(m.ntbeams);
        ++m.NodeBeamNumber[static_cast<std::size_t>(node)];
    }
    return m.ntbeams++;
}

// Sections columns of a beam section.
struct TBeamSection {
    int Type = 0;
    double Diameter = 0.0;
    double VoidDiameter = 0.0;
    double Width = 0.0;
    double Depth = 0.0;
    double VoidWidth = 0.0;
    double VoidDepth = 0.0;
    double Flange = 0.0;
    double Web = 0.0;
};

// Sections row n - 1 (table units: inches in an English model).
inline void SetBeamSection(int n, const TBeamSection& s) {
    TGridTable& sections = *MainTables().Sections;
    if (sections.RowCount() < n)
        sections.SetRowCount(n);
    const int row = n - 1;
    sections.SetIntValue(1, row, s.Type);
    sections.SetFloatValue(3, row, s.Diameter);
    sections.SetFloatValue(4, row, s.VoidDiameter);
    sections.SetFloatValue(5, row, s.Width);
    sections.SetFloatValue(6, row, s.Depth);
    sections.SetFloatValue(7, row, s.VoidWidth);
    sections.SetFloatValue(8, row, s.VoidDepth);
    sections.SetFloatValue(9, row, s.Flange);
    sections.SetFloatValue(10, row, s.Web);
}

} // namespace CapScene
