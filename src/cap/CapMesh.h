#pragma once

#include <array>
#include <string>
#include <vector>

// The working mesh of a flexible pile cap, derived from the cap tables
// (NodeCoordinates, PlateConnect, PlateSectionProps, BeamConnect) by the
// rebuild (CapMeshBuild.h), and the results read for it (CapResultFiles.h).
// Every array is indexed by the 0-based row of the object's table; plate
// corners and beam ends hold node indices, -1 for a node number that no node
// has. The counts bound every loop: an array may hold more entries than its
// count, kept from an earlier build.
struct TCapMesh {
    // Per node: X, Y, Z.
    std::vector<std::array<double, 3>> NodeCoords;
    // Per node: its number.
    std::vector<int> NodeIndex;
    // Per node: three displacements, then three rotations.
    std::vector<std::vector<double>> NodeResults;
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

    // Corners and edges per plate, coordinates per node.
    int nnodepelem = 4;
    int nedgepelem = 4;
    int ndof = 3;
    // Plate sections, and the sections a beam may use (set when a file is
    // read and whenever the section list changes).
    int nmater = 0;
    int nsectpr = 0;
    // Largest and smallest node number (every rebuild), plate and beam number
    // (the plate and beam result readers).
    int nmxnodes = 0;
    int nmnnodes = 0;
    int nmxelems = 0;
    int nmnelems = 0;
    int nmxbeams = 0;
    int nmnbeams = 0;
    // The extent in Y and Z of the nodes that a plate or beam uses; kept when
    // no node is used.
    double CapYMin = 0.0;
    double CapYMax = 0.0;
    double CapZMin = 0.0;
    double CapZMax = 0.0;

    // Per plate and edge k (corner k to corner k+1, edge 3 back to corner 1):
    // 0 the edge is this plate's alone; 1 it is shared and this is the
    // lower-indexed of the two plates, 2 the higher-indexed. Only two plates
    // that run the edge in opposite directions share it.
    std::vector<std::array<int, 4>> EdgeCodes;
    // Per node: the plate corners and beam ends that use it, and the plates
    // and beams of those, in ascending order (a plate naming a node twice is
    // listed twice); the lists hold exactly NodeElemNumber[i] and
    // NodeBeamNumber[i] entries.
    std::vector<int> NodeElemNumber;
    std::vector<std::vector<int>> NodeElemIndex;
    std::vector<int> NodeBeamNumber;
    std::vector<std::vector<int>> NodeBeamIndex;

    // ---- Results of the current load case or combination ----
    // A row is valid only where its kode is 1; the last row (index nnodes,
    // nelemns or ntbeams) is never filled. Values are as the file holds them.
    // Nodes (NodeResults above): node lines of the block, values per node.
    int nnodesres = 0;
    int nnoderes = 0;
    std::vector<std::string> NodeResultsLabels;
    std::vector<int> NodeResultsKode;
    // Plates: [plate][point][value]; every rebuild sets nelemip back to 4.
    int nelemnsres = 0;
    int nelemres = 0;
    int nelemip = 4;
    std::vector<std::string> ElemResultsLabels;
    std::vector<std::vector<std::vector<double>>> ElemResults;
    std::vector<int> ElemResultsKode;
    // Beams: [beam][station][value]; value 0 is the station's distance from
    // end 1.
    int nbeamsres = 0;
    int nbeamres = 0;
    int nbeamip = 0;
    std::vector<std::string> BeamResultsLabels;
    std::vector<std::vector<std::vector<double>>> BeamResults;
    std::vector<int> BeamResultsKode;
};
