#pragma once

#include <array>
#include <vector>

// The in-memory mesh of a flexible pile cap: its nodes, plates and beams in
// mesh order (the index order of the queries), and the results read for
// them. Node references are 0-based node rows. The builder of the mesh from
// the cap tables and the result readers do not exist yet, so the mesh stays
// empty.
struct TCapMesh {
    // Per node: X, Y, Z.
    std::vector<std::array<double, 3>> NodeCoords;
    // Per node: its number.
    std::vector<int> NodeIndex;
    // Per node: three displacements, then three rotations.
    std::vector<std::array<double, 6>> NodeResults;
    // Per plate: its four nodes, its offsets X, Y, Z, its material and number.
    std::vector<std::array<int, 4>> ElemConnect;
    std::vector<std::array<double, 3>> ElemOffset;
    std::vector<int> ElemMater;
    std::vector<int> ElemIndex;
    // Per beam: its two nodes, offsets, end zones at nodes 1 and 2, section,
    // section rotation and number.
    std::vector<std::array<int, 2>> BeamsConnect;
    std::vector<std::array<double, 3>> BeamsOffset;
    std::vector<std::array<double, 2>> BeamsEnds;
    std::vector<int> BeamsSect;
    std::vector<double> BeamsRotation;
    std::vector<int> BeamsIndex;

    // Numbers of nodes, plates and beams.
    int nnodes = 0;
    int nelemns = 0;
    int ntbeams = 0;
};
