// Steel shapes of a section: the dimensions, properties and centroid offsets
// of a database shape, and the closed outline polygon of every shape family
// (vertex i at coordx[i], coordy[i], closed from the last back to the first).
#include "section/MCEngine.h"
#include "section/SteelShapeGeometry.h"

void TMCEng::ReadAISCProperties() {
    AISCDatabase.ReadAISCProperties();
}

void TMCEng::SetPropsAISCsection() {
    const TSteelShapeDatabase::TRecord& R = AISCDatabase.Record(AISCitype, AISCiname);
    const TSteelShapeDimensions shape = SteelShapeDimensions(R, AISCitype, kodeunits);
    AISCArea = shape.Area;
    AISCIyy = shape.Iyy;
    AISCIxx = shape.Ixx;
    AISCround = shape.Round;
    width = shape.Width;
    height = shape.Height;
    webthick = shape.WebThick;
    flangethick = shape.FlangeThick;
    if (AISCround)
        diametersteel = width;
    thicknesssteel = webthick;
    xc = shape.XC;
    yc = shape.YC;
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
    SetOutline(SteelShapeOutline(AISCitype, shape));
}

void TMCEng::SetOutline(const std::vector<TOutlinePoint>& vertices) {
    AssignOutline(vertices, nsides, coordx, coordy);
}

void TMCEng::SetCoordsIsection() {
    SetOutline(ISectionOutline(width, height, webthick, flangethick));
}

void TMCEng::SetCoordsHsection() {
    SetOutline(HSectionOutline(width, height, webthick, flangethick));
}

void TMCEng::SetCoordsCsection() {
    SetOutline(CSectionOutline(width, height, webthick, flangethick, xc));
}

void TMCEng::SetCoordsTsection() {
    SetOutline(TeeSectionOutline(width, height, webthick, flangethick, yc));
}

void TMCEng::SetCoordsLsection() {
    SetOutline(LSectionOutline(width, height, webthick, flangethick, xc, yc));
}

void TMCEng::SetCoordsL2section() {
    SetOutline(L2SectionOutline(width, height, webthick, flangethick, yc));
}
