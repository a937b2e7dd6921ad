#pragma once

#include "BendingLaw.h"
#include "LateralBeam.h"

#include <memory>

#include <array>
#include <optional>
#include <string>
#include <vector>

using TVector6 = std::array<double, 6>;
using TMatrix6 = std::array<TVector6, 6>;

// Section properties at one point of a pile, in the model's consistent units
// (in and lbs, or m and kN).
struct TSectionProps {
    double E = 0.0;
    double Area = 0.0;
    double Izz = 0.0;
    double Iyy = 0.0;
    double GJ = 0.0;
    // Distances of the extreme fibres from the centroid along local y and z;
    // 0 when the section's shape does not tell them.
    double FibreY = 0.0;
    double FibreZ = 0.0;
    bool Round = false;
    // The width the soil meets when the pile deflects in y and in z, the
    // perimeter that carries side friction and the area of a tip's bearing;
    // 0 when the section does not tell them.
    double WidthY = 0.0;
    double WidthZ = 0.0;
    double Perimeter = 0.0;
    double TipArea = 0.0;
    // How it bends about z-z and y-y; empty: elastically with E I.
    std::shared_ptr<const TBendingLaw> BendingZZ;
    std::shared_ptr<const TBendingLaw> BendingYY;
};

// Everything one pile needs, in consistent units, along its own axis: the
// stations are at s = i * Length / Increments, i = 0 (head) .. Increments (tip).
struct TPileSpec {
    bool ThreeD = true;
    double Length = 0.0;
    int Increments = 0;
    // Properties at each station and at the middle of each element.
    std::vector<TSectionProps> Stations;
    std::vector<TSectionProps> Elements;
    // Soil modulus (force per length per deflection) in local y and z at each
    // station, multipliers included.
    std::vector<double> ModulusY;
    std::vector<double> ModulusZ;
    // The same at the two Gauss points of every element, from the head down
    // (where the nonlinear pile meets the soil).
    std::vector<double> GaussModulusY;
    std::vector<double> GaussModulusZ;
    // Bending about z-z (deflection in y) and about y-y (deflection in z).
    THeadFixity FixityZZ = THeadFixity::Fixed;
    THeadFixity FixityYY = THeadFixity::Fixed;
    double SpringZZ = 0.0;
    double SpringYY = 0.0;
    // The slopes at rest of the user's head curves (load per displacement,
    // torque per rotation) that hold the column and the shaft; 0 without.
    double AxialHeadStiffness = 0.0;
    double TorsionHeadStiffness = 0.0;
};

// The state of a pile head that, with the pile, fixes everything along it:
// axial displacement and twist of the head, and per bending plane the head
// deflection and the pile's own head slope (plane variables: phi = dw/ds).
// Linear in the loading, so states of cases combine by their factors.
struct TPileState {
    double Ux = 0.0;
    double Rx = 0.0;
    double Wy = 0.0;
    double PhiY = 0.0;
    double Wz = 0.0;
    double PhiZ = 0.0;

    TPileState& operator+=(const TPileState& other);
    TPileState Scaled(double factor) const;
};

// Columns of a row of results along a pile. The kind of each value is its
// units: lengths L, forces F, moments F-L, soil reaction F/L, stress F/L^2,
// bending stiffness F-L^2, rotations in radians.
namespace AlongCol {
constexpr int Distance = 0;
constexpr int DispX = 1;
constexpr int DispY = 2;
constexpr int DispZ = 3;
constexpr int DispYZ = 4;
constexpr int DispGlobalX = 5;
constexpr int DispGlobalY = 6;
constexpr int DispGlobalZ = 7;
constexpr int DispGlobalYZ = 8;
constexpr int MomentZ = 9;
constexpr int MomentY = 10;
constexpr int MomentTotal = 11;
constexpr int ShearY = 12;
constexpr int ShearZ = 13;
constexpr int ShearTotal = 14;
constexpr int SoilY = 15;
constexpr int SoilZ = 16;
constexpr int SoilTotal = 17;
constexpr int Axial = 18;
constexpr int Stress = 19;
constexpr int StiffnessZ = 20;
constexpr int StiffnessY = 21;
constexpr int DistLoadY = 22;
constexpr int DistLoadZ = 23;
constexpr int RatioMoment = 24;
constexpr int RatioShear = 25;
constexpr int RotationZZ = 26;
constexpr int RotationYY = 27;
constexpr int HingeZZ = 28;
constexpr int HingeYY = 29;
constexpr int Count = 30;
} // namespace AlongCol

using TStationRow = std::array<double, AlongCol::Count>;

// One pile: an elastic column on lateral soil springs. Axially and in torsion
// the pile is fixed at its tip and carries no soil friction; laterally each
// bending plane is a TLateralBeam. Local axes: x along the pile from its head,
// y and z across it; forces are what the cap applies to the head.
class TPileModel {
public:
    explicit TPileModel(TPileSpec spec);

    // Builds the stiffness; an empty result when the pile is stable, else why not.
    std::optional<std::string> Build();

    const TPileSpec& Spec() const { return fSpec; }
    bool ThreeD() const { return fSpec.ThreeD; }

    // The stiffness the pile offers the cap in local axes over (ux, uy, uz,
    // rx, ry, rz), the head's fixity and springs included.
    const TMatrix6& HeadStiffness() const { return fHeadStiffness; }

    // The head state for the cap's movement at the head in local axes.
    TPileState StateFor(const TVector6& capMovement) const;
    // Head displacements with the pile's own rotations, and the forces and
    // moments the cap applies, in local axes.
    TVector6 HeadDisplacements(const TPileState& state) const;
    TVector6 HeadForces(const TPileState& state) const;

    // Results at every station; axes[g][c] is global component g of local
    // axis c (its columns are the local axes).
    void Stations(const TPileState& state, const std::array<std::array<double, 3>, 3>& axes,
                  std::vector<TStationRow>& rows) const;
    // The columns Stations fills for this pile, ascending.
    std::vector<int> StationColumns() const;
    // Every station's section tells its extreme fibres, so the total stress
    // (axial plus bending at the extreme fibre) is known along the pile.
    bool HasStress() const;
    double TotalStress(const TSectionProps& props, double axial, double momentZ, double momentY) const;

private:
    TPileSpec fSpec;
    double fAxialFlexibility = 0.0;   // head displacement per unit axial force
    double fTorsionFlexibility = 0.0; // head twist per unit torque
    bool fTorsionFree = false;        // a station without torsional stiffness
    std::optional<TLateralBeam> fPlaneY;
    std::optional<TLateralBeam> fPlaneZ;
    THeadLink fLinkY;
    THeadLink fLinkZ;
    TMatrix6 fHeadStiffness{};
};
