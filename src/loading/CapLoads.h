#pragma once

#include <array>
#include <vector>

// Components of a load, spring or displacement of the flexible cap: x, y, z,
// rotation x, rotation y, rotation z.
using TCapComponents = std::array<double, 6>;

// Position slots of the concentrated loads of one beam.
constexpr int kBeamConcSlots = 10;
using TBeamConcSlots = std::array<TCapComponents, kBeamConcSlots>;
using TBeamConcPositions = std::array<double, kBeamConcSlots>;

// The loads, springs and specified displacements of the current load case or
// combination on the plates, nodes and beams of the flexible-cap mesh, as the
// 3D view draws them. Every value array has one row per item of the mesh
// (its index in the mesh) once its quantity has been rebuilt. Per quantity:
// the values; the count of components above 0 in magnitude per item (for
// concentrated beam loads the positions in use); per component the largest
// and smallest value over the items; and the largest magnitudes among the
// forces or translations (components 0 to 2) and among the moments or
// rotations (3 to 5), 0 or more.
struct TCapLoads {
    // Loads per unit area of the plates.
    std::vector<TCapComponents> ElemLoads;
    std::vector<int> ElemLoadskode;
    TCapComponents ElemLoadsMaxs{};
    TCapComponents ElemLoadsMins{};
    double ForceMaxs = 0.0;
    double MomentMaxs = 0.0;

    // Springs of the plates (the model's own, not a case's).
    std::vector<TCapComponents> ElemSprings;
    std::vector<int> ElemSpringskode;
    TCapComponents ElemSpringsMaxs{};
    TCapComponents ElemSpringsMins{};
    double SpringMaxs = 0.0;
    double SpringMMaxs = 0.0;

    // Distributed loads of the beams in global axes, then in local axes.
    std::vector<TCapComponents> BeamLoads;
    std::vector<int> BeamLoadskode;
    TCapComponents BeamLoadsMaxs{};
    TCapComponents BeamLoadsMins{};
    double BeamForceMaxs = 0.0;
    double BeamMomentMaxs = 0.0;
    std::vector<TCapComponents> BeamLocalLoads;
    std::vector<int> BeamLocalLoadskode;
    TCapComponents BeamLocalLoadsMaxs{};
    TCapComponents BeamLocalLoadsMins{};
    double BeamLocalForceMaxs = 0.0;
    double BeamLocalMomentMaxs = 0.0;

    // Distributed springs of the beams (the model's own), global then local.
    std::vector<TCapComponents> BeamSprings;
    std::vector<int> BeamSpringskode;
    TCapComponents BeamSpringsMaxs{};
    TCapComponents BeamSpringsMins{};
    double BeamSpringMaxs = 0.0;
    double BeamSpringMMaxs = 0.0;
    std::vector<TCapComponents> BeamLocalSprings;
    std::vector<int> BeamLocalSpringskode;
    TCapComponents BeamLocalSpringsMaxs{};
    TCapComponents BeamLocalSpringsMins{};
    double BeamLocalSpringMaxs = 0.0;
    double BeamLocalSpringMMaxs = 0.0;

    // Concentrated loads of the beams at up to ten positions along each,
    // global then local; the count per beam is the positions in use.
    std::vector<TBeamConcSlots> BeamConcLoads;
    std::vector<TBeamConcPositions> BeamConcLoadsPos;
    std::vector<int> BeamConcLoadskode;
    TCapComponents BeamConcLoadsMaxs{};
    TCapComponents BeamConcLoadsMins{};
    double BeamConcForceMaxs = 0.0;
    double BeamConcMomentMaxs = 0.0;
    std::vector<TBeamConcSlots> BeamConcLocalLoads;
    std::vector<TBeamConcPositions> BeamConcLocalLoadsPos;
    std::vector<int> BeamConcLocalLoadskode;
    TCapComponents BeamConcLocalLoadsMaxs{};
    TCapComponents BeamConcLocalLoadsMins{};
    double BeamConcLocalForceMaxs = 0.0;
    double BeamConcLocalMomentMaxs = 0.0;

    // Specified displacements of the nodes, with the apply flag of each
    // component (0 where none is specified).
    std::vector<TCapComponents> NodeSpecDisp;
    std::vector<std::array<int, 6>> NodeSpecDispsKodes;
    std::vector<int> NodeSpecDispKode;
    TCapComponents NodeSpecDispMaxs{};
    TCapComponents NodeSpecDispMins{};
    double SpecDispMaxs = 0.0;
    double SpecDispRMaxs = 0.0;

    // Concentrated loads of the nodes.
    std::vector<TCapComponents> NodeLoads;
    std::vector<int> NodeLoadsKode;
    TCapComponents NodeLoadsMaxs{};
    TCapComponents NodeLoadsMins{};
    double ForceNodeMaxs = 0.0;
    double MomentNodeMaxs = 0.0;

    // Springs of the nodes (the model's own).
    std::vector<TCapComponents> NodeSprings;
    std::vector<int> NodeSpringsKode;
    TCapComponents NodeSpringsMaxs{};
    TCapComponents NodeSpringsMins{};
    double SpringNodeMaxs = 0.0;
    double SpringNodeRMaxs = 0.0;
};
