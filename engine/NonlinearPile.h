#pragma once

#include "AnalysisModel.h"
#include "BeamColumn.h"
#include "GroupAnalysis.h"

#include <optional>
#include <string>
#include <vector>

// One pile of the group as a nonlinear beam-column, moved at its head by the
// rigid cap. The cap's movement at the head, in the pile's local axes
// (ux, uy, uz, rx, ry, rz), is turned into the head conditions of the pile's
// fixity (fixed: the slope follows the cap, pinned: no moment, sprung: the
// rotational spring towards the cap's rotation).
class TNonlinearPile {
public:
    explicit TNonlinearPile(const TGroupPile& pile);

    // Builds the beam-column at rest; the reason when the pile cannot be analysed.
    std::optional<std::string> Build();
    const TGroupPile& Pile() const { return *fPile; }

    // Moves the head to the cap's movement from the present state.
    TSolveOutcome MoveTo(const TVector6& capLocal, const TSolveControl& control);

    // What the cap applies to the head, in local axes.
    TVector6 HeadForces() const;
    // The pile's tangent stiffness against the cap's movement at the head,
    // in local axes, the head's fixity and springs included.
    TMatrix6 HeadStiffness() const;

    TPileHeadResult Head() const;
    void Stations(std::vector<TStationRow>& rows) const;

private:
    THeadConditions Conditions(const TVector6& capLocal) const;
    // The soil's resistance per length at a station's deflection in a plane.
    double SoilReaction(int plane, int node, double deflection) const;
    // The section of node i: the element below it (above it at the tip).
    int ElementAt(int node) const;

    const TGroupPile* fPile;
    // For the columns, the stresses and the section properties only.
    TPileModel fLinear;
    std::optional<TBeamColumn> fBeam;
};
