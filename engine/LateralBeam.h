#pragma once

#include <array>
#include <vector>

// One bending plane of a pile: Euler-Bernoulli beam elements between the
// stations, soil springs lumped at the stations, the tip free. The head is
// prescribed: the plane keeps the head stiffness and the deflected shapes of
// a unit head deflection and a unit head slope, from which the shape of any
// head movement follows by superposition. Deflection w and slope phi = dw/ds
// are the plane's own variables; the pile maps them to its local axes.
class TLateralBeam {
public:
    // Element bending stiffness (one per element), lumped springs (force per
    // deflection, one per station) and the element length.
    TLateralBeam(std::vector<double> elementEI, std::vector<double> stationSprings, double step);

    // Factors the beam with its head held and finds the two unit shapes.
    // False when the beam is not stable (a stiffness that is not positive).
    bool Build();

    int Increments() const { return static_cast<int>(fEI.size()); }
    double Step() const { return fStep; }
    double SpringAt(int station) const { return fSprings[station]; }

    // Head force and moment for a unit head deflection (column 0) and a unit
    // head slope (column 1): K[row][col], symmetric.
    const std::array<std::array<double, 2>, 2>& HeadStiffness() const { return fHead; }

    // The deflections and slopes of every station for a head deflection w0
    // and head slope phi0.
    void Shape(double w0, double phi0, std::vector<double>& w, std::vector<double>& phi) const;

    // The moment and shear every station carries for a deflected shape: what
    // the part of the pile above the section applies to the part below, so
    // that at the head they are the moment and force the cap applies (the
    // moment conjugate to phi). At the free tip both are 0.
    void SectionForces(const std::vector<double>& w, const std::vector<double>& phi,
                       std::vector<double>& moment, std::vector<double>& shear) const;

private:
    // The element's end forces k_e u_e for its end deflections and slopes.
    std::array<double, 4> ElementForces(int element, double w1, double phi1, double w2,
                                        double phi2) const;

    std::vector<double> fEI;
    std::vector<double> fSprings;
    double fStep;
    std::array<std::array<double, 2>, 2> fHead{};
    // Unit shapes: [0] head deflection 1, [1] head slope 1.
    std::array<std::vector<double>, 2> fShapeW;
    std::array<std::vector<double>, 2> fShapePhi;
};

// How a pile head meets the cap in one bending plane.
enum class THeadFixity { Pinned, Fixed, Sprung };

// The relation between the cap's movement at the pile head (deflection w and
// slope phic) and the pile head itself: phi = A w + B phic, and the stiffness
// the pile offers the cap against (w, phic).
struct THeadLink {
    double A = 0.0;
    double B = 1.0;
    std::array<std::array<double, 2>, 2> Stiffness{};
};

// The link of a pile of head stiffness k for a fixity, with the rotational
// spring (moment per radian) of a sprung head.
THeadLink LinkHead(const std::array<std::array<double, 2>, 2>& k, THeadFixity fixity,
                   double spring);
