// Geometry of the loaded section: the width of material at a level, extreme
// levels and face strains, and areas. A level is a y value for bending about
// the Y axis (ikode 0, 1) and an x value about the Z axis (2, 3); the width at
// a level runs along the other coordinate.
//
// The single outlines and the whole-section widths work in the stored unit;
// the integration-facing operations (Getdepth..., face strains,
// GetLengthSection and its variants) take and give metres in SI models.
#include "section/MCEngine.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// Below this a chord is taken as a tangent point.
constexpr double kChordTolerance = 1e-14;

bool AboutZ(int ikode) {
    return ikode == 2 || ikode == 3;
}

// The chamfered square of side w and chamfer c (c measured along the side).
double ChamferedWidth(double h, double w, double c) {
    if (h <= -w / 2 + c)
        return w + 2 * (h - (-w / 2 + c));
    if (h >= w / 2 - c)
        return w - 2 * (h - (w / 2 - c));
    return w;
}

// The chamfer, measured along the side, of a regular octagon of flat-to-flat
// width w.
double OctagonChamfer(double w) {
    return w / (std::sqrt(2.0) + 1.0) * std::sqrt(2.0) / 2.0;
}

} // namespace

// ---- Extreme levels and face strains (integration unit) ----

double TMCEng::Getdepth(int ikode) const {
    return Getdepthmax(ikode) - Getdepthmin(ikode);
}

double TMCEng::Getdepthmax(int ikode) const {
    return ToMetres(AboutZ(ikode) ? xxmax : yymax);
}

double TMCEng::Getdepthmin(int ikode) const {
    return ToMetres(AboutZ(ikode) ? xxmin : yymin);
}

double TMCEng::Getetop(int ikode, double ecg, double curv) const {
    return ecg + curv * Getdepthmax(ikode);
}

double TMCEng::Getebot(int ikode, double ecg, double curv) const {
    return ecg + curv * Getdepthmin(ikode);
}

double TMCEng::Getecg(int ikode, double etop, double curv) const {
    return etop - curv * Getdepthmax(ikode);
}

double TMCEng::Getetopconf(int ikode, double ecg, double curv) const {
    return ecg + curv * (Getdepthmax(ikode) - ToMetres(coverreinf));
}

double TMCEng::Getebotconf(int ikode, double ecg, double curv) const {
    return ecg + curv * (Getdepthmin(ikode) + ToMetres(coverreinf));
}

double TMCEng::GetLengthSection(int ikode, double h) const {
    const double level = FromMetres(h);
    return ToMetres(AboutZ(ikode) ? GetHeightSection(level) : GetWidthSection(level));
}

double TMCEng::GetNetLengthSection(int ikode, double h) const {
    const double level = FromMetres(h);
    return ToMetres(AboutZ(ikode) ? GetNetHeightSection(level) : GetNetWidthSection(level));
}

double TMCEng::GetLengthSectionConf(int ikode, double h) const {
    const double level = FromMetres(h);
    return ToMetres(AboutZ(ikode) ? GetHeightSectionConf(level) : GetWidthSectionConf(level));
}

double TMCEng::GetDepthIH(int ikode) const {
    return ToMetres(AboutZ(ikode) ? width : height);
}

// ---- Whole sections (stored unit) ----
// Widths (levels along y) and heights (levels along x) are one rule with the
// width or the height variant of each outline.

double TMCEng::Outline(bool heights, double h, TOutlineFunction widthFunction,
                       TOutlineFunction heightFunction) const {
    return (this->*(heights ? heightFunction : widthFunction))(h);
}

double TMCEng::SectionLength(bool heights, double h) const {
    const double Ds = diametersteel;
    const double ts = thicknesssteel;
    auto round = [&](double diam) { return GetWidthRound(h, diam); };
    switch (isection) {
    case nkRectangularConcrete:
        return Outline(heights, h, &TMCEng::GetWidthRect, &TMCEng::GetHeightRect);
    case nkRoundConcrete:
        return round(diameter);
    case nkRoundCased: {
        // The concrete inside the casing less the embedded steel; a filled
        // pipe or tube gives its hollow back to the concrete.
        double w = round(diameter);
        if (isteel == esPipe) {
            w -= round(Ds);
            if (ifillcore == 1)
                w += round(Ds - 2 * ts);
        } else if (isteel == esIH) {
            w -= Outline(heights, h, &TMCEng::GetWidthIH, &TMCEng::GetHeightIH);
        } else if (isteel == esShape) {
            w -= Outline(heights, h, &TMCEng::GetWidthAISC, &TMCEng::GetHeightAISC);
            if (AISCround && ifillcore == 1)
                w += round(Ds - 2 * ts);
            if (!AISCround && AISCitype == sfHSS && ifillcore == 1) {
                // Across the levels the hollow lies between two walls, along
                // them between the other two.
                const double across = heights ? height - 2 * flangethick : width - 2 * webthick;
                const double inside = heights ? width / 2 - webthick : height / 2 - flangethick;
                if (h >= -inside && h <= inside)
                    w += across;
            }
        }
        return w;
    }
    case nkRoundPrestressed:
        return round(diameter) - round(voiddiameter);
    case nkSquarePrestressed:
        return Outline(heights, h, &TMCEng::GetWidthSquare, &TMCEng::GetHeightSquare) -
               round(voiddiameter);
    case nkOctagonalPrestressed:
        return Outline(heights, h, &TMCEng::GetWidthOctogon, &TMCEng::GetHeightOctogon) -
               round(voiddiameter);
    case nkSteelPipe:
        return round(Ds) - round(Ds - 2 * ts);
    case nkSteelIH:
        return Outline(heights, h, &TMCEng::GetWidthIH, &TMCEng::GetHeightIH);
    case nkSteelShape:
        return Outline(heights, h, &TMCEng::GetWidthAISC, &TMCEng::GetHeightAISC);
    default:
        return 0.0;
    }
}

// The steel alone: for a cased section its embedded steel.
double TMCEng::NetSectionLength(bool heights, double h) const {
    if (isection != nkRoundCased)
        return SectionLength(heights, h);
    switch (isteel) {
    case esPipe:
        return GetWidthRound(h, diametersteel);
    case esIH:
        return Outline(heights, h, &TMCEng::GetWidthIH, &TMCEng::GetHeightIH);
    case esShape:
        return Outline(heights, h, &TMCEng::GetWidthAISC, &TMCEng::GetHeightAISC);
    default:
        return GetWidthRound(h, diameter);
    }
}

double TMCEng::CoreLength(bool heights, double h) const {
    if (isection == nkRectangularConcrete)
        return Outline(heights, h, &TMCEng::GetWidthRectConf, &TMCEng::GetHeightRectConf);
    if (isection == nkRoundConcrete)
        return GetWidthRound(h, diameter - 2 * coverreinf);
    return 0.0;
}

double TMCEng::GetWidthSection(double h) const {
    return SectionLength(false, h);
}

double TMCEng::GetHeightSection(double h) const {
    return SectionLength(true, h);
}

double TMCEng::GetNetWidthSection(double h) const {
    return NetSectionLength(false, h);
}

double TMCEng::GetNetHeightSection(double h) const {
    return NetSectionLength(true, h);
}

double TMCEng::GetWidthSectionConf(double h) const {
    return CoreLength(false, h);
}

double TMCEng::GetHeightSectionConf(double h) const {
    return CoreLength(true, h);
}

// ---- Single outlines (stored unit) ----

double TMCEng::GetWidthRectConf(double h) const {
    if (h >= -height / 2 + coverreinf && h <= height / 2 - coverreinf)
        return width - 2 * coverreinf;
    return 0.0;
}

double TMCEng::GetHeightRectConf(double h) const {
    if (h >= -width / 2 + coverreinf && h <= width / 2 - coverreinf)
        return height - 2 * coverreinf;
    return 0.0;
}

double TMCEng::GetWidthRect(double) const {
    return width;
}

double TMCEng::GetHeightRect(double) const {
    return height;
}

double TMCEng::GetWidthRound(double h, double diam) const {
    const double a = diam * diam / 4 - h * h;
    if (a < kChordTolerance)
        return 0.0;
    return 2 * std::sqrt(a);
}

double TMCEng::GetHeightRound(double h, double diam) const {
    return GetWidthRound(h, diam);
}

double TMCEng::GetWidthSquare(double h) const {
    if (cornerchamfer == 0)
        return width;
    return ChamferedWidth(h, width, cornerchamfer);
}

double TMCEng::GetHeightSquare(double h) const {
    if (cornerchamfer == 0)
        return height;
    return ChamferedWidth(h, height, cornerchamfer);
}

double TMCEng::GetWidthOctogon(double h) const {
    return ChamferedWidth(h, width, OctagonChamfer(width));
}

double TMCEng::GetHeightOctogon(double h) const {
    return ChamferedWidth(h, height, OctagonChamfer(height));
}

// The I section has its flanges along x at y = +-height/2; the H section is
// the I turned a quarter turn, its web along x. A level on a flange's inner
// face counts as web.
double TMCEng::GetWidthIH(double h) const {
    if (h < -height / 2 || h > height / 2)
        return 0.0;
    if (ihsection == 1)
        return (h > -webthick / 2 && h <= webthick / 2) ? width : 2 * flangethick;
    return (h > -height / 2 + flangethick && h <= height / 2 - flangethick) ? webthick : width;
}

double TMCEng::GetHeightIH(double h) const {
    if (h < -width / 2 || h > width / 2)
        return 0.0;
    if (ihsection == 1)
        return (h > -width / 2 + flangethick && h <= width / 2 - flangethick) ? webthick : height;
    return (h > -webthick / 2 && h <= webthick / 2) ? height : 2 * flangethick;
}

// The levels a database shape spans about its centroid. Channels and angles
// have their web or leg at -xc, tees and angles their flange at height - yc;
// the double angle is two angles back to back, 2 x width across.
double TMCEng::ShapeYMin() const {
    return SteelShapeExtents(AISCitype, width, height, xc, yc).YMin;
}

double TMCEng::ShapeYMax() const {
    return SteelShapeExtents(AISCitype, width, height, xc, yc).YMax;
}

double TMCEng::ShapeXMin() const {
    return SteelShapeExtents(AISCitype, width, height, xc, yc).XMin;
}

double TMCEng::ShapeXMax() const {
    return SteelShapeExtents(AISCitype, width, height, xc, yc).XMax;
}

double TMCEng::GetWidthAISC(double h) const {
    if (AISCround)
        return GetWidthRound(h, diametersteel);
    if (h < ShapeYMin() || h > ShapeYMax())
        return 0.0;
    const double tf = flangethick;
    const double tw = webthick;
    const double w = width;
    const double d = height;
    const bool betweenFlanges = h > -d / 2 + tf && h <= d / 2 - tf;
    switch (AISCitype) {
    case sfW:
    case sfM:
    case sfS:
    case sfHP:
    case sfC:
    case sfMC:
        return betweenFlanges ? tw : w;
    case sfL:
        return h <= ShapeYMin() + tf ? w : tw;
    case sfWT:
    case sfMT:
    case sfST:
        return h <= ShapeYMax() - tf ? tw : w;
    case sf2L:
        return h <= ShapeYMax() - tf ? 2 * tw : 2 * w;
    case sfHSS:
        return betweenFlanges ? 2 * tw : w;
    default:
        return 0.0;
    }
}

double TMCEng::GetHeightAISC(double h) const {
    if (AISCround)
        return GetHeightRound(h, diametersteel);
    if (h < ShapeXMin() || h > ShapeXMax())
        return 0.0;
    const double tf = flangethick;
    const double tw = webthick;
    const double w = width;
    const double d = height;
    switch (AISCitype) {
    case sfW:
    case sfM:
    case sfS:
    case sfHP:
        return (h > -tw / 2 && h <= tw / 2) ? d : 2 * tf;
    case sfC:
    case sfMC:
        return h <= ShapeXMin() + tw ? d : 2 * tf;
    case sfL:
        return h <= ShapeXMin() + tw ? d : tf;
    case sfWT:
    case sfMT:
    case sfST:
        return (h > -tw / 2 && h <= tw / 2) ? d : tf;
    case sf2L:
        return (h > -tw && h <= tw) ? d : tf;
    case sfHSS:
        return (h > -w / 2 + tw && h <= w / 2 - tw) ? 2 * tf : d;
    default:
        return 0.0;
    }
}

// ---- Areas ----

double TMCEng::GetAreaCircle(double diam) const {
    return kPi * diam * diam / 4;
}

double TMCEng::GetAreaRect(double ww, double hh) const {
    return ww * hh;
}

double TMCEng::StoredAreaReinf() const {
    double area = 0.0;
    for (int i = 0; i < std::min<int>(nreinf, int(areabreinf.size())); ++i)
        area += areabreinf[i];
    return area;
}

double TMCEng::StoredAreaStrand() const {
    double area = 0.0;
    for (int i = 0; i < std::min<int>(nstrand, int(areabstrand.size())); ++i)
        area += areabstrand[i];
    return area;
}

double TMCEng::StoredAreaCasing() const {
    const double inner = diametercasing - 2 * thicknesscasing;
    return kPi / 4 * (diametercasing * diametercasing - inner * inner);
}

double TMCEng::StoredAreaSteel() const {
    const bool cased = isection == nkRoundCased;
    if (isection == nkSteelPipe || (cased && isteel == esPipe)) {
        const double inner = diametersteel - 2 * thicknesssteel;
        return kPi / 4 * (diametersteel * diametersteel - inner * inner);
    }
    if (isection == nkSteelIH || (cased && isteel == esIH)) {
        if (ihsection == 1)
            return width * height - (height - webthick) * (width - 2 * flangethick);
        return width * height - (width - webthick) * (height - 2 * flangethick);
    }
    if (UsesSteelShape())
        return AISCArea;
    return 0.0;
}

double TMCEng::StoredGrossArea() const {
    switch (isection) {
    case nkRectangularConcrete:
        return width * height;
    case nkRoundConcrete:
        return GetAreaCircle(diameter);
    case nkRoundCased: {
        double area = HasCasing() ? GetAreaCircle(diametercasing) : GetAreaCircle(diameter);
        if (isteel == esPipe)
            area -= kPi * diametersteel * diametersteel / 4;
        return area;
    }
    case nkRoundPrestressed:
        return GetAreaCircle(diameter) - GetAreaCircle(voiddiameter);
    case nkSquarePrestressed:
        return width * width - 2 * cornerchamfer * cornerchamfer -
               kPi * voiddiameter * voiddiameter / 4;
    case nkOctagonalPrestressed: {
        const double s = width / (std::sqrt(2.0) + 1.0);
        return width * width - s * s - kPi * voiddiameter * voiddiameter / 4;
    }
    case nkSteelPipe:
    case nkSteelIH:
    case nkSteelShape:
        return StoredAreaSteel();
    default:
        return 0.0;
    }
}

double TMCEng::GetAreaSectionReinf() const {
    return ToSquareMetres(StoredAreaReinf());
}

double TMCEng::GetAreaSectionStrand() const {
    return ToSquareMetres(StoredAreaStrand());
}

double TMCEng::GetAreaSectionCasing() const {
    return ToSquareMetres(StoredAreaCasing());
}

double TMCEng::GetAreaSectionSteel() const {
    return ToSquareMetres(StoredAreaSteel());
}

double TMCEng::GetGrossAreaSection() const {
    return ToSquareMetres(StoredGrossArea());
}

// The concrete alone: the gross area less the bars, strands, embedded steel
// and casing it holds, all in the stored unit before the one conversion.
double TMCEng::GetAreaSection() const {
    double area = StoredGrossArea();
    switch (isection) {
    case nkRectangularConcrete:
    case nkRoundConcrete:
        area -= StoredAreaReinf();
        break;
    case nkRoundCased:
        if (isteel == esIH || isteel == esShape)
            area -= StoredAreaSteel();
        area -= StoredAreaReinf();
        if (HasCasing())
            area -= StoredAreaCasing();
        break;
    case nkRoundPrestressed:
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        area -= StoredAreaStrand();
        break;
    default:
        break;
    }
    return ToSquareMetres(area);
}
