// The curves of I and H shapes against the plates they are made of (flanges
// and web, no fillets): the stiffness of the first step against E I of the
// plates, the largest moment against Z fy and against the exact moment of
// the plates at the curve's last curvature. The steel law of a steel section
// is elastic and perfectly plastic (no strain hardening), and its curve runs
// to five times the yield strain at the extreme fibre.
#include "MomentCurvatureSupport.h"

#include "section/NonlinearSectionColumns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kE = 29000000;
constexpr double kFy = 50000;
// About the weak axis the flanges are rectangles across the levels, and the
// last full step of the curve stops short of five times the yield strain (at
// 4.7 times for a 14.5 in flange): their elastic core leaves 2 to 3.5 % of
// Z fy, which the exact moment at that curvature accounts for.
constexpr double kWeakAxisShortfall = 0.035;

// A band of the section, symmetric about level 0: width b from level y1 to
// y2 on each side.
struct TBand {
    double b, y1, y2;
};

// The plates of a doubly symmetric I shape: flange width bf and thickness
// tf, depth d, web tw; about the strong axis (levels across the flanges) or
// the weak axis (levels across the web).
struct TPlates {
    double bf, d, tw, tf;

    std::vector<TBand> Bands(bool strong) const {
        if (strong)
            return {{tw, 0, d / 2 - tf}, {bf, d / 2 - tf, d / 2}};
        return {{d, 0, tw / 2}, {2 * tf, tw / 2, bf / 2}};
    }
    double Z(bool strong) const {
        return strong ? bf * tf * (d - tf) + tw * (d - 2 * tf) * (d - 2 * tf) / 4
                      : 2 * tf * bf * bf / 4 + (d - 2 * tf) * tw * tw / 4;
    }
    double I(bool strong) const {
        const double h = d - 2 * tf;
        return strong ? (bf * d * d * d - (bf - tw) * h * h * h) / 12
                      : (2 * tf * bf * bf * bf + h * tw * tw * tw) / 12;
    }
};

// The moment of the bands at curvature phi, the steel elastic up to the
// level c where it yields and plastic beyond.
double ExactMoment(const std::vector<TBand>& bands, double phi) {
    const double c = kFy / kE / phi;
    double M = 0;
    for (const TBand& band : bands) {
        const double elasticTop = std::clamp(c, band.y1, band.y2);
        M += band.b * kE * phi * (std::pow(elasticTop, 3) - std::pow(band.y1, 3)) / 3;
        M += band.b * kFy * (band.y2 * band.y2 - elasticTop * elasticTop) / 2;
    }
    return 2 * M;
}

class PlateShapeCurves : public TMomentCurvatureTest {
protected:
    void Steel() {
        SetF(NLCol::EsSteel, kE);
        SetF(NLCol::fySteel, kFy);
        SetI(NLCol::Smooth, 0);
        SetThrusts({0});
        Axes(true, true);
    }
    void Shape(const char* name) {
        SetI(NLCol::isection, nkSteelShape);
        SetS(NLCol::AISCName, name);
        Steel();
    }
    // An H section of its dimensions: the flanges (tf thick) at the ends of
    // its width, the web (tw thick) across it.
    void HSection(double width, double height, double tw, double tf) {
        SetI(NLCol::isection, nkSteelIH);
        SetI(NLCol::ihsection, 1);
        SetF(NLCol::Width, width);
        SetF(NLCol::Height, height);
        SetF(NLCol::WebThick, tw);
        SetF(NLCol::FlangeThick, tf);
        Steel();
    }

    // The curve of thrust 0 about an axis (0 Z, 1 Y) against the plates.
    void ExpectPlates(int axis, const TPlates& plates, bool strong, double belowZfy) {
        SCOPED_TRACE(strong ? "strong axis" : "weak axis");
        TGridTable& curve = Curve(OneSided(axis), 0);
        ASSERT_GT(curve.RowCount(), 2);
        const double EI = curve.GetFloatValue(0, 1) / curve.GetFloatValue(1, 1);
        EXPECT_NEAR(EI, kE * plates.I(strong), 0.005 * kE * plates.I(strong));
        double largest = 0;
        for (int r = 0; r < curve.RowCount(); ++r)
            largest = std::max(largest, curve.GetFloatValue(0, r));
        const int last = curve.RowCount() - 1;
        const double exact = ExactMoment(plates.Bands(strong), curve.GetFloatValue(1, last));
        EXPECT_NEAR(curve.GetFloatValue(0, last), exact, 0.001 * exact);
        const double Mp = plates.Z(strong) * kFy;
        EXPECT_LT(largest, Mp);
        EXPECT_GT(largest, (1 - belowZfy) * Mp);
    }
};

// W14X90 (d 14, bf 14.5, tw 0.44, tf 0.71) and HP14X117 (d 14.2, bf 14.9,
// tw = tf = 0.805) have their flanges along the width, so that the strong
// axis is that of the levels along the height (Y). The H section of the
// HP's plates is the same shape turned a quarter turn: its flanges lie at
// the ends of the width, so that its strong axis is Z.
TEST_F(PlateShapeCurves, IAndHShapesAgreeWithTheirPlatesAboutBothAxes) {
    struct TCase {
        const char* Shape; // empty for the H section
        TPlates Plates;
        int StrongAxis;
    };
    const TCase cases[] = {
        {"W14X90", {14.5, 14, 0.44, 0.71}, 1},
        {"HP14X117", {14.9, 14.2, 0.805, 0.805}, 1},
        {"", {14.9, 14.2, 0.805, 0.805}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(*c.Shape ? c.Shape : "H section");
        if (*c.Shape)
            Shape(c.Shape);
        else
            HSection(c.Plates.d, c.Plates.bf, c.Plates.tw, c.Plates.tf);
        ASSERT_EQ(Compute(), 1);
        ExpectPlates(c.StrongAxis, c.Plates, true, 0.01);
        ExpectPlates(1 - c.StrongAxis, c.Plates, false, kWeakAxisShortfall);
    }
}

} // namespace
