/*
 * Turns a database record into dimensions, and dimensions into a closed polygon about the
 * section's origin. SteelShapeDimensions reads the columns that the family uses, SteelShapeOutline
 * picks the outline function for the family, and AssignOutline copies the vertices into a
 * section's arrays. SteelShapeExtents forms the bounding box from the same centroid offsets, so
 * that box and outline agree. Nothing is kept between calls. The range tests from sfL to sf2L rely
 * on the order of the family constants.
 */
#include "section/SteelShapeGeometry.h"

#include "section/SteelShapeFields.h"

namespace {

namespace Prop = ShapeField;

} // namespace

void AssignOutline(const TOutlinePolygon& polygon, int& nsides, std::vector<double>& coordx,
                   std::vector<double>& coordy) {
    // An empty polygon, as tubes and pipes give, sets nsides to 0 and empties both arrays, so no
    // vertex of an earlier shape remains.
    nsides = static_cast<int>(polygon.size());
    coordx.resize(nsides);
    coordy.resize(nsides);
    for (int i = 0; i < nsides; ++i) {
        coordx[i] = polygon[i].X;
        coordy[i] = polygon[i].Y;
    }
}

TOutlinePolygon ISectionOutline(double w, double h, double tw, double tf) {
    // Counterclockwise from the lower left corner. With w = 10, h = 20, tw = 1 and tf = 2 the
    // lower flange ends at y = -8 and the web's right face is at x = 0.5.
    return {{-w / 2, -h / 2},      {w / 2, -h / 2},        {w / 2, -h / 2 + tf},
            {tw / 2, -h / 2 + tf}, {tw / 2, h / 2 - tf},   {w / 2, h / 2 - tf},
            {w / 2, h / 2},        {-w / 2, h / 2},        {-w / 2, h / 2 - tf},
            {-tw / 2, h / 2 - tf}, {-tw / 2, -h / 2 + tf}, {-w / 2, -h / 2 + tf}};
}

TOutlinePolygon HSectionOutline(double w, double h, double tw, double tf) {
    // Here w runs across both flanges, so it is the depth of the turned shape. A shape 10 wide and
    // 20 deep comes in as w = 20, h = 10; with tf = 2 its left flange lies between x = -10 and x =
    // -8.
    return {{-w / 2, -h / 2},      {-w / 2 + tf, -h / 2}, {-w / 2 + tf, -tw / 2},
            {w / 2 - tf, -tw / 2}, {w / 2 - tf, -h / 2},  {w / 2, -h / 2},
            {w / 2, h / 2},        {w / 2 - tf, h / 2},   {w / 2 - tf, tw / 2},
            {-w / 2 + tf, tw / 2}, {-w / 2 + tf, h / 2},  {-w / 2, h / 2}};
}

TOutlinePolygon CSectionOutline(double w, double h, double tw, double tf, double xc) {
    // xc is the distance from the web's outer face to the centroid: with w = 4 and xc = 1 the
    // channel spans x = -1 to 3.
    return {{-xc, -h / 2},          {w - xc, -h / 2},      {w - xc, -h / 2 + tf},
            {tw - xc, -h / 2 + tf}, {tw - xc, h / 2 - tf}, {w - xc, h / 2 - tf},
            {w - xc, h / 2},        {-xc, h / 2}};
}

TOutlinePolygon TeeSectionOutline(double w, double h, double tw, double tf, double yc) {
    // yc is measured upwards from the tip of the stem. With h = 10, tf = 1 and yc = 7 the stem
    // starts at y = -7 and the flange lies between 2 and 3.
    return {{-tw / 2, -yc},  {tw / 2, -yc},    {tw / 2, h - tf - yc}, {w / 2, h - tf - yc},
            {w / 2, h - yc}, {-w / 2, h - yc}, {-w / 2, h - tf - yc}, {-tw / 2, h - tf - yc}};
}

TOutlinePolygon LSectionOutline(double w, double h, double tw, double tf, double xc, double yc) {
    // The leg along x has the thickness tf, the leg along y the thickness tw; a database angle
    // gives both the same value.
    return {{-xc, -yc},         {w - xc, -yc},     {w - xc, tf - yc},
            {tw - xc, tf - yc}, {tw - xc, h - yc}, {-xc, h - yc}};
}

TOutlinePolygon L2SectionOutline(double w, double h, double tw, double tf, double yc) {
    // w is the leg of one angle, so the pair is 2w wide, and the two touching legs form one stem
    // 2tw wide.
    return {{-tw, -yc},  {tw, -yc},    {tw, h - tf - yc}, {w, h - tf - yc},
            {w, h - yc}, {-w, h - yc}, {-w, h - tf - yc}, {-tw, h - tf - yc}};
}

TSteelShapeDimensions SteelShapeDimensions(const TSteelShapeDatabase::TRecord& record, int family,
                                           int kodeunits) {
    auto V = [&](int c) { return TSteelShapeDatabase::Number(record, c, kodeunits); };
    // Only the moments of inertia need this factor; lengths and area are used as Number returns
    // them.
    const double inertiaFactor = kodeunits == 2 ? SteelShapeMm4PerDatabaseUnit : 1.0;
    TSteelShapeDimensions s;
    s.Area = V(Prop::Area);
    s.Iyy = V(Prop::Iyy) * inertiaFactor;
    s.Ixx = V(Prop::Ixx) * inertiaFactor;
    s.Round = IsRoundSteelShape(family, record);
    // Roundness is tested before the family, because a round HSS shares sfHSS with the rectangular
    // tubes and would otherwise be read from the tube width and height columns.
    if (s.Round) {
        s.Width = s.Height = V(Prop::Diameter);
        s.WebThick = s.FlangeThick = V(Prop::Wall);
    } else if (family == sfHSS) {
        s.Width = V(Prop::TubeWidth);
        s.Height = V(Prop::TubeHeight);
        s.WebThick = s.FlangeThick = V(Prop::Wall);
    } else if (family == sfL || family == sf2L) {
        s.Width = V(Prop::Leg);
        s.Height = V(Prop::Depth);
        s.WebThick = s.FlangeThick = V(Prop::AngleThickness);
    } else {
        s.Width = V(Prop::FlangeWidth);
        s.Height = V(Prop::Depth);
        s.WebThick = V(Prop::Web);
        s.FlangeThick = V(Prop::Flange);
    }
    // Channels and angles lie off centre along x, tees and angles along y:
    // their coordinates are about the centroid.
    if (family == sfC || family == sfMC || family == sfL)
        s.XC = V(Prop::CentroidX);
    if (family >= sfL && family <= sf2L)
        s.YC = V(Prop::CentroidY);
    return s;
}

TOutlinePolygon SteelShapeOutline(int family, const TSteelShapeDimensions& s, bool turned) {
    const double w = s.Width, h = s.Height, tw = s.WebThick, tf = s.FlangeThick;
    switch (family) {
    case sfW:
    case sfM:
    case sfS:
    case sfHP:
        // Only the outline function changes with turned; the dimensions are used as given.
        return turned ? HSectionOutline(w, h, tw, tf) : ISectionOutline(w, h, tw, tf);
    case sfC:
    case sfMC:
        return CSectionOutline(w, h, tw, tf, s.XC);
    case sfL:
        return LSectionOutline(w, h, tw, tf, s.XC, s.YC);
    case sfWT:
    case sfMT:
    case sfST:
        return TeeSectionOutline(w, h, tw, tf, s.YC);
    case sf2L:
        return L2SectionOutline(w, h, tw, tf, s.YC);
    // A family number outside the cases above also ends here, with an empty polygon and no error.
    default: // tubes and pipes: integrated as rings or by their width rule
        return {};
    }
}

TShapeExtents SteelShapeExtents(int family, double width, double height, double xc, double yc) {
    TShapeExtents e;
    // Where yc applies it is the height of the centroid above the lowest edge: height 10 and yc 7
    // give -7 to 3. The other families are symmetric about y = 0.
    e.YMin = family >= sfL && family <= sf2L ? -yc : -height / 2;
    e.YMax = e.YMin + height;
    if (family == sfC || family == sfMC || family == sfL) {
        e.XMin = -xc;
        e.XMax = width - xc;
    } else { // two angles back to back span twice the leg
        const double half = family == sf2L ? width : width / 2;
        e.XMin = -half;
        e.XMax = half;
    }
    return e;
}
