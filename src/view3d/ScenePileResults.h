#pragma once

#include <array>

// The pile and rigid-cap results that the 3D view draws, as the results scene
// gives them (pile i a 0-based row, station k from 0 at the head). The scene
// registers its source when it is built; until then, and for any pile,
// station or value missing from the results, every value reads 0.
class IScenePileResults {
public:
    virtual ~IScenePileResults() = default;
    // Lateral deflections along Y and Z.
    virtual double DisplY(int i, int k) const = 0;
    virtual double DisplZ(int i, int k) const = 0;
    // Rotations (radians) about the local z and y axes.
    virtual double RotatZZ(int i, int k) const = 0;
    virtual double RotatYY(int i, int k) const = 0;
    // 1 where a plastic hinge has formed about that axis.
    virtual int HingeZZ(int i, int k) const = 0;
    virtual int HingeYY(int i, int k) const = 0;
    // The head's displacements along X, Y, Z and the tip's along X.
    virtual double DispX(int i) const = 0;
    virtual double DispY(int i) const = 0;
    virtual double DispZ(int i) const = 0;
    virtual double DispXT(int i) const = 0;
    // Rigid-cap displacement component i (3-D: 1 to 3 displacements, 4 to 6
    // rotations; 2-D: 1, 2 displacements, 3 rotation).
    virtual double PileCapResult(int i) const = 0;
};

// The source the results scene registered; nullptr while there is none.
const IScenePileResults* ScenePileResults();
// Registers the source (nullptr: none); gives the one it replaces.
const IScenePileResults* SetScenePileResults(const IScenePileResults* results);

// The pile result quantities of the contour and diagram selections.
constexpr int PileResultQuantities = 27;

// For each pile result quantity the largest and smallest value over the
// stations of a scope of piles, and the pile of each (-1 before any).
struct TPileResultExtremes {
    std::array<double, PileResultQuantities> Max{};
    std::array<double, PileResultQuantities> Min{};
    std::array<int, PileResultQuantities> MaxPile;
    std::array<int, PileResultQuantities> MinPile;
    TPileResultExtremes() {
        MaxPile.fill(-1);
        MinPile.fill(-1);
    }
};

// The scopes of the extremes: all piles, the piles not hidden, the selected
// piles (the values of ShowContourPlotOnlyView and ShowPileDiagramsOnlyView).
namespace PileScope {
constexpr int All = 0;
constexpr int Visible = 1;
constexpr int Selected = 2;
} // namespace PileScope
