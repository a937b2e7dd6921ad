// Steel shapes of a section: the dimensions, properties and centroid offsets
// of a database shape, and the closed outline polygon of every shape family
// (vertex i at coordx[i], coordy[i], closed from the last back to the first).
#include "section/MCEngine.h"
#include "section/SteelShapeFields.h"

namespace Prop = ShapeField;

void TMCEng::ReadAISCProperties() {
    AISCDatabase.ReadAISCProperties();
}

void TMCEng::SetPropsAISCsection() {
    const TSteelShapeDatabase::TRecord& R = AISCDatabase.Record(AISCitype, AISCiname);
    auto V = [&](int c) { return TSteelShapeDatabase::Number(R, c, kodeunits); };
    const double inertiaFactor = SI() ? SteelShapeMm4PerDatabaseUnit : 1.0;
    AISCArea = V(Prop::Area);
    AISCIyy = V(Prop::Iyy) * inertiaFactor;
    AISCIxx = V(Prop::Ixx) * inertiaFactor;
    AISCround = IsRoundSteelShape(AISCitype, R);

    if (AISCround) {
        width = height = V(Prop::Diameter);
        webthick = flangethick = V(Prop::Wall);
        diametersteel = width;
    } else if (AISCitype == sfHSS) {
        width = V(Prop::TubeWidth);
        height = V(Prop::TubeHeight);
        webthick = flangethick = V(Prop::Wall);
    } else if (AISCitype == sfL || AISCitype == sf2L) {
        width = V(Prop::Leg);
        height = V(Prop::Depth);
        webthick = flangethick = V(Prop::AngleThickness);
    } else {
        width = V(Prop::FlangeWidth);
        height = V(Prop::Depth);
        webthick = V(Prop::Web);
        flangethick = V(Prop::Flange);
    }
    thicknesssteel = webthick;

    // Channels and angles lie off centre along x, tees and angles along y:
    // their coordinates are about the centroid.
    xc = 0;
    yc = 0;
    if (AISCitype == sfC || AISCitype == sfMC || AISCitype == sfL)
        xc = V(Prop::CentroidX);
    if (AISCitype >= sfL && AISCitype <= sf2L)
        yc = V(Prop::CentroidY);
    // A section of the shape alone spans the shape; embedded in concrete the
    // shape's centroid lies at the centre of the concrete, whose extents stay.
    if (isection == nkSteelShape) {
        xxmin = ShapeXMin();
        xxmax = ShapeXMax();
        yymin = ShapeYMin();
        yymax = ShapeYMax();
        widthm = xxmax - xxmin;
        heightm = yymax - yymin;
    }

    switch (AISCitype) {
    case sfW:
    case sfM:
    case sfS:
    case sfHP:
        SetCoordsIsection();
        break;
    case sfC:
    case sfMC:
        SetCoordsCsection();
        break;
    case sfL:
        SetCoordsLsection();
        break;
    case sfWT:
    case sfMT:
    case sfST:
        SetCoordsTsection();
        break;
    case sf2L:
        SetCoordsL2section();
        break;
    default: // tubes and pipes: integrated as rings or by their width rule
        SetOutline({});
        break;
    }
}

void TMCEng::SetOutline(std::initializer_list<std::pair<double, double>> vertices) {
    nsides = static_cast<int>(vertices.size());
    coordx.resize(nsides);
    coordy.resize(nsides);
    int i = 0;
    for (const auto& [x, y] : vertices) {
        coordx[i] = x;
        coordy[i] = y;
        ++i;
    }
}

// Flanges along x at y = +-h/2, the web along y.
void TMCEng::SetCoordsIsection() {
    const double w = width, h = height, tw = webthick, tf = flangethick;
    SetOutline({{-w / 2, -h / 2},
                {w / 2, -h / 2},
                {w / 2, -h / 2 + tf},
                {tw / 2, -h / 2 + tf},
                {tw / 2, h / 2 - tf},
                {w / 2, h / 2 - tf},
                {w / 2, h / 2},
                {-w / 2, h / 2},
                {-w / 2, h / 2 - tf},
                {-tw / 2, h / 2 - tf},
                {-tw / 2, -h / 2 + tf},
                {-w / 2, -h / 2 + tf}});
}

// The I turned a quarter turn: flanges along y at x = +-w/2, the web along x.
void TMCEng::SetCoordsHsection() {
    const double w = width, h = height, tw = webthick, tf = flangethick;
    SetOutline({{-w / 2, -h / 2},
                {-w / 2 + tf, -h / 2},
                {-w / 2 + tf, -tw / 2},
                {w / 2 - tf, -tw / 2},
                {w / 2 - tf, -h / 2},
                {w / 2, -h / 2},
                {w / 2, h / 2},
                {w / 2 - tf, h / 2},
                {w / 2 - tf, tw / 2},
                {-w / 2 + tf, tw / 2},
                {-w / 2 + tf, h / 2},
                {-w / 2, h / 2}});
}

// The web at the left, from x = -xc, the flanges open towards +x.
void TMCEng::SetCoordsCsection() {
    const double w = width, h = height, tw = webthick, tf = flangethick;
    SetOutline({{-xc, -h / 2},
                {w - xc, -h / 2},
                {w - xc, -h / 2 + tf},
                {tw - xc, -h / 2 + tf},
                {tw - xc, h / 2 - tf},
                {w - xc, h / 2 - tf},
                {w - xc, h / 2},
                {-xc, h / 2}});
}

// The flange at the top, the stem downwards.
void TMCEng::SetCoordsTsection() {
    const double w = width, h = height, tw = webthick, tf = flangethick;
    SetOutline({{-tw / 2, -yc},
                {tw / 2, -yc},
                {tw / 2, h - tf - yc},
                {w / 2, h - tf - yc},
                {w / 2, h - yc},
                {-w / 2, h - yc},
                {-w / 2, h - tf - yc},
                {-tw / 2, h - tf - yc}});
}

// The corner at (-xc, -yc), one leg along x, the other along y.
void TMCEng::SetCoordsLsection() {
    const double w = width, h = height, tw = webthick, tf = flangethick;
    SetOutline({{-xc, -yc},
                {w - xc, -yc},
                {w - xc, tf - yc},
                {tw - xc, tf - yc},
                {tw - xc, h - yc},
                {-xc, h - yc}});
}

// Two angles back to back without a gap, their legs at the top.
void TMCEng::SetCoordsL2section() {
    const double w = width, h = height, tw = webthick, tf = flangethick;
    SetOutline({{-tw, -yc},
                {tw, -yc},
                {tw, h - tf - yc},
                {w, h - tf - yc},
                {w, h - yc},
                {-w, h - yc},
                {-w, h - tf - yc},
                {-tw, h - tf - yc}});
}
