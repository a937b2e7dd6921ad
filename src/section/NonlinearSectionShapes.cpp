// Shapes of the nonlinear section editor: the database shape's property grid
// and fields, and the outline polygons of the square, octagonal and steel
// sections.
#include "section/NonlinearSection.h"

#include "platform/Exception.h"
#include "section/SteelShapeFields.h"
#include "section/SteelShapeGeometry.h"

#include <cmath>
#include <utility>

namespace {

// Used by the octagon alone: a regular octagon of width w has sides of w / (kSqrt2 + 1).
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kPi = 3.141592653589793;

namespace Prop = ShapeField;

// One row of the property grid: labels in both systems and the record
// position shown, and the one shown when the shape is turned.
struct TGridRow {
    const char* English;
    const char* SI;
    int Column;
    int TurnedColumn;
};

const std::vector<TGridRow> kIRows = {
    {"Area (in2)", "Area (mm2)", Prop::Area, Prop::Area},
    {"Depth (in)", "Depth (mm)", Prop::Depth, Prop::FlangeWidth},
    {"Width (in)", "Width (mm)", Prop::FlangeWidth, Prop::Depth},
    {"tw (in)", "tw (mm)", Prop::Web, Prop::Web},
    {"tf (in)", "tf (mm)", Prop::Flange, Prop::Flange},
};
const std::vector<TGridRow> kTubeRows = {
    {"Area (in2)", "Area (mm2)", Prop::Area, Prop::Area},
    {"Ht (in)", "Ht (mm)", Prop::TubeHeight, Prop::TubeWidth},
    {"h (in)", "h (mm)", Prop::TubeInnerDepth, Prop::Leg},
    {"B (in)", "B (mm)", Prop::TubeWidth, Prop::TubeHeight},
    {"b (in)", "b (mm)", Prop::Leg, Prop::TubeInnerDepth},
    {"tdes (in)", "tdes (mm)", Prop::Wall, Prop::Wall},
};
const std::vector<TGridRow> kRoundTubeRows = {
    {"Area (in2)", "Area (mm2)", Prop::Area, Prop::Area},
    {"OD (in)", "OD (mm)", Prop::Diameter, Prop::Diameter},
    {"tdes (in)", "tdes (mm)", Prop::Wall, Prop::Wall},
};
const std::vector<TGridRow> kPipeRows = {
    {"Area (in2)", "Area (mm2)", Prop::Area, Prop::Area},
    {"OD (in)", "OD (mm)", Prop::Diameter, Prop::Diameter},
    {"ID (in)", "ID (mm)", Prop::InsideDiameter, Prop::InsideDiameter},
    {"tdes (in)", "tdes (mm)", Prop::Wall, Prop::Wall},
};
// A named empty table, because GridRows returns a reference and a temporary would not outlive the
// call.
const std::vector<TGridRow> kNoRows;

// Only the HSS family needs the record, to tell round tubes from rectangular ones. A family
// without a table gets no rows, which makes FillPropTable blank the grid.
const std::vector<TGridRow>& GridRows(int family, const TSteelShapeDatabase::TRecord& record) {
    switch (family) {
    case sfW:
    case sfM:
    case sfS:
    case sfHP:
        return kIRows;
    case sfHSS:
        return IsRoundSteelShape(family, record) ? kRoundTubeRows : kTubeRows;
    case sfPIPE:
        return kPipeRows;
    default:
        return kNoRows;
    }
}

} // namespace

// Returns false when the shape is not in the database or its dimensions cannot be read; both exits
// come before any assignment, so the area, inertias and grid keep their previous contents. A
// negative index means nothing is chosen and counts as success, also without touching the grid.
bool TNonlinearSection::FillPropTable(int itype, int iname, bool irotate) {
    if (itype < 0 || iname < 0)
        return true;
    if (AISCDatabase.Row(itype, iname) < 0)
        return false;
    const TSteelShapeDatabase::TRecord& record = AISCDatabase.Record(itype, iname);
    TSteelShapeDimensions shape;
    try {
        shape = SteelShapeDimensions(record, itype, kodeunits);
    } catch (const Exception&) {
        return false;
    }
    AISCArea = shape.Area;
    AISCIxx = shape.Ixx;
    AISCIyy = shape.Iyy;
    const std::vector<TGridRow>& rows = GridRows(itype, record);
    // Row 0 is skipped and grid row n takes rows[n - 1]. With five I-shape rows in a grid of size
    // 7, rows 1 to 5 are filled and row 6 is blanked, so nothing of a longer table shown earlier
    // remains.
    for (int row = 1; row < static_cast<int>(PropertiesGrid.size()); ++row) {
        if (row > static_cast<int>(rows.size())) {
            PropertiesGrid[row] = {"", ""};
            continue;
        }
        const TGridRow& r = rows[row - 1];
        PropertiesGrid[row] = {
            SI() ? r.SI : r.English,
            TSteelShapeDatabase::Field(record, irotate ? r.TurnedColumn : r.Column, kodeunits)};
    }
    return true;
}

// Takes its shape from AISCitype, AISCiname and AISCrotate, which must be set first. The
// dimensions are read before any field is assigned, so an exception from that reading reaches the
// caller with the fields unchanged.
void TNonlinearSection::SetPropsAISCsection() {
    const TSteelShapeDatabase::TRecord& record = AISCDatabase.Record(AISCitype, AISCiname);
    TSteelShapeDimensions shape = SteelShapeDimensions(record, AISCitype, kodeunits);
    // Turning swaps the overall width and height here and is passed on to SteelShapeOutline; the
    // web and flange thicknesses are not exchanged.
    const bool turned = AISCrotate == 1;
    if (turned)
        std::swap(shape.Width, shape.Height);

    AISCArea = shape.Area;
    AISCIyy = shape.Iyy;
    AISCIxx = shape.Ixx;
    AISCround = shape.Round;
    widthd = shape.Width;
    heightd = shape.Height;
    if (AISCround)
        diametersteel = widthd;
    webthick = shape.WebThick;
    flangethick = shape.FlangeThick;
    thicknesssteel = webthick;
    // Channels and angles lie off centre along x, tees and angles along y; a
    // shape alone spans its own box about the centroid, one embedded in
    // concrete leaves the concrete's extents.
    xc = shape.XC;
    yc = shape.YC;
    if (isection == nkSteelShape) {
        // Needs the swapped width and height and the new xc and yc. The box need not be symmetric:
        // limits of -1 and 3 give a widthm of 4, which SetMaxs would have centred as -2 to 2.
        const TShapeExtents box = SteelShapeExtents(AISCitype, widthd, heightd, xc, yc);
        xxmin = box.XMin;
        xxmax = box.XMax;
        yymin = box.YMin;
        yymax = box.YMax;
        widthm = xxmax - xxmin;
        heightm = yymax - yymin;
    }
    SetOutline(SteelShapeOutline(AISCitype, shape, turned));

    if (AISCround)
        AISCPerim = kPi * widthd;
    else if (AISCitype == sf2L)
        AISCPerim = 4 * (widthd + heightd);
    else
        AISCPerim = 2 * (widthd + heightd);
    // The perimeter above is that of the enclosing circle or rectangle, not of the outline: 10 by
    // 12 gives 44, while sf2L counts two rectangles and gives 88.
    AISCDiam = AISCround ? widthd : 0;
}

// Centres the box on the origin from widthm and heightm, which must be current. It also clears xc
// and yc, so a shape's offsets have to be assigned after this call.
void TNonlinearSection::SetMaxs() {
    xc = 0;
    yc = 0;
    xxmax = widthm / 2;
    xxmin = -widthm / 2;
    yymax = heightm / 2;
    yymin = -heightm / 2;
}

void TNonlinearSection::SetOutline(const std::vector<TOutlinePoint>& vertices) {
    AssignOutline(vertices, nsides, coordx, coordy);
}

void TNonlinearSection::SetCoordsSquaresection() {
    const double w = widthd, h = heightd, c = cornerchamfer;
    // Without a chamfer the eight-point form would repeat each corner as two coincident vertices,
    // hence the separate four-point outline.
    if (c == 0) {
        SetOutline({{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}});
        return;
    }
    // The chamfer is measured along each side. For w = h = 20 and c = 2 the outline starts at (-8,
    // -10), goes to (8, -10), then (10, -8), and on counterclockwise.
    SetOutline({{-w / 2 + c, -h / 2},
                {w / 2 - c, -h / 2},
                {w / 2, -h / 2 + c},
                {w / 2, h / 2 - c},
                {w / 2 - c, h / 2},
                {-w / 2 + c, h / 2},
                {-w / 2, h / 2 - c},
                {-w / 2, -h / 2 + c}});
}

void TNonlinearSection::SetCoordsOctogonsection() {
    // For w = h = 24, s is about 9.94 and each corner cuts off (24 - 9.94) / 2 = 7.03 along both
    // sides, so the sloping sides are 7.03 * 1.414 = 9.94 too. The sides are equal only when the
    // height equals the width.
    const double w = widthd, h = heightd, s = w / (kSqrt2 + 1);
    SetOutline({{-s / 2, -h / 2},
                {s / 2, -h / 2},
                {w / 2, -s / 2},
                {w / 2, s / 2},
                {s / 2, h / 2},
                {-s / 2, h / 2},
                {-w / 2, s / 2},
                {-w / 2, -s / 2}});
}

void TNonlinearSection::SetCoordsIsection() {
    SetOutline(ISectionOutline(widthd, heightd, webthick, flangethick));
}

void TNonlinearSection::SetCoordsHsection() {
    SetOutline(HSectionOutline(widthd, heightd, webthick, flangethick));
}

// The offsets xc and yc passed in this and the following outlines must already belong to the
// shape; after SetMaxs they are zero.
void TNonlinearSection::SetCoordsCsection() {
    SetOutline(CSectionOutline(widthd, heightd, webthick, flangethick, xc));
}

void TNonlinearSection::SetCoordsTsection() {
    SetOutline(TeeSectionOutline(widthd, heightd, webthick, flangethick, yc));
}

void TNonlinearSection::SetCoordsLsection() {
    SetOutline(LSectionOutline(widthd, heightd, webthick, flangethick, xc, yc));
}

void TNonlinearSection::SetCoordsL2section() {
    SetOutline(L2SectionOutline(widthd, heightd, webthick, flangethick, yc));
}

void TNonlinearSection::SetCoordsIHsection() {
    if (ihsection == 1)
        SetCoordsHsection();
    else
        SetCoordsIsection();
}
