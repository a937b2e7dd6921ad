#pragma once

#include "SoilCurve.h"
#include "SoilMessages.h"
#include "SoilProfile.h"

#include <memory>
#include <vector>

// One bending plane of a pile (one in a two-dimensional model, two in a
// three-dimensional one): the width normal to its deflection at each
// station and its multipliers.
struct TPilePlane {
    std::vector<double> Width;
    // The p- and y-multipliers of the layout or of the group factors.
    double PMultiplier = 1.0;
    double YMultiplier = 1.0;
    // The set of reduction factors along the depth (1-based; 0 none).
    int DepthFactorSet = 0;
};

// What the soil needs to know of a pile.
struct TPileSoilRequest {
    int Pile = 0; // its number, for the messages
    // Vertical coordinates of the head and of the ground line at the pile.
    double Head = 0.0;
    double GroundLine = 0.0;
    // The cosine of the batter: the vertical component of the axis.
    double Vertical = 1.0;
    // Distances of the stations along the axis from the head, ascending; the
    // last one is the tip.
    std::vector<double> Stations;
    std::vector<TPilePlane> Planes;
    // The layout's sets: p-y curves (positive over the whole pile, negative
    // in the user-curve layers only), axial load-displacement and
    // torque-rotation curves (1-based; 0 none).
    int PyCurveSet = 0;
    int AxialCurveSet = 0;
    int TorsionCurveSet = 0;
    // The reduction factor of the axial resistance (t-z and q-w).
    double AxialReduction = 1.0;
};

// The p-y curve of one station in one plane with its multipliers:
// p = fp curve(y / fy). A station out of the soil has no curve and no
// resistance.
class TStationSoil {
public:
    TCurveValue Evaluate(double y) const {
        if (!fCurve)
            return {};
        const TCurveValue v = fCurve->Evaluate(y * fInverseY);
        return {fP * v.P, fP * fInverseY * v.Tangent};
    }
    double P(double y) const { return Evaluate(y).P; }

    const TSoilCurve* Curve() const { return fCurve; }
    double PMultiplier() const { return fP; }
    double YMultiplier() const { return 1.0 / fInverseY; }
    // The number of the layer it lies in, 0 out of the soil.
    int Layer() const { return fLayer; }
    // The depth of the curve's equations, the depth below the surface and
    // the effective stress.
    double Depth() const { return fDepth; }
    double TrueDepth() const { return fTrueDepth; }
    double Stress() const { return fStress; }

private:
    friend class TPileSoilBuilder;
    const TSoilCurve* fCurve = nullptr;
    double fP = 1.0;
    double fInverseY = 1.0;
    int fLayer = 0;
    double fDepth = 0.0;
    double fTrueDepth = 0.0;
    double fStress = 0.0;
};

// The soil of one pile under one loading (static, or cyclic with its
// cycles), built once: a curve object per station and plane with every
// depth-dependent constant computed, the generated axial and torsion curves
// and the head springs of the user sets. The curves are owned here.
class TPileSoilProfile {
public:
    int StationCount() const { return static_cast<int>(fStationCount); }
    int PlaneCount() const { return static_cast<int>(fLateral.size()); }
    const TStationSoil& Lateral(int plane, int station) const { return fLateral[plane][station]; }

    // The t-z curve (unit side friction) and the torsion curve (torque per
    // length) of a station, generated from the soil; nullptr out of the soil
    // or when they are not generated.
    const TSoilCurve* SideFriction(int station) const { return fSide[station]; }
    const TSoilCurve* ShaftTorsion(int station) const { return fTorsion[station]; }
    // The q-w curve (unit tip resistance) and the base torque at the tip.
    const TSoilCurve* TipResistance() const { return fTip; }
    const TSoilCurve* BaseTorsion() const { return fBaseTorsion; }
    // The head springs of the user sets (load against displacement, torque
    // against rotation); nullptr without them.
    const TSoilCurve* AxialHeadSpring() const { return fAxialHead; }
    const TSoilCurve* TorsionHeadSpring() const { return fTorsionHead; }

    // The soil surface at the pile (vertical coordinate).
    double Surface() const { return fSurface; }
    // The equivalent depth of the layering correction of a layer (by its
    // number) in a plane; negative when the layer is not corrected.
    double EquivalentDepth(int plane, int layer) const;

    const TSoilRefusals& Refusals() const { return fRefusals; }
    bool Refused() const { return !fRefusals.empty(); }
    const TSoilNotes& Notes() const { return fNotes; }

private:
    friend class TPileSoilBuilder;
    size_t fStationCount = 0;
    std::vector<std::unique_ptr<TSoilCurve>> fCurves;
    std::vector<std::vector<TStationSoil>> fLateral;
    std::vector<const TSoilCurve*> fSide;
    std::vector<const TSoilCurve*> fTorsion;
    const TSoilCurve* fTip = nullptr;
    const TSoilCurve* fBaseTorsion = nullptr;
    const TSoilCurve* fAxialHead = nullptr;
    const TSoilCurve* fTorsionHead = nullptr;
    double fSurface = 0.0;
    // By plane, then by layer number: the equivalent depth.
    std::vector<std::vector<std::pair<int, double>>> fEquivalentDepths;
    TSoilRefusals fRefusals;
    TSoilNotes fNotes;
};

// The soil of a pile; a profile that is refused gives its refusals to
// every pile.
TPileSoilProfile BuildPileSoilProfile(const TSoilProfile& soil, const TPileSoilRequest& pile,
                                      const TLoading& loading);
