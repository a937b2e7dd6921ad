#include "SectionBending.h"

#include "model/GrpData.h"
#include "model/SectionColumns.h"
#include "platform/Numbers.h"
#include "tables/MainTables.h"

#include <cmath>
#include <vector>

namespace {

// Columns of a nonlinear section's record (row 0 of the table nested in
// the Sections row): its kind, the user sets of its axes, and whether its
// elasto-plastic curves are computed.
namespace RecordCol {
constexpr int Kind = 0;
constexpr int SetZZ = 63, SetYY = 64;
constexpr int ElastoPlastic = 79;
} // namespace RecordCol
// The kind of a nonlinear section whose curves the user gives as a set.
constexpr int kUserDefinedEI = 10;

// Columns of the thrust rows of the stored curves and of the user sets.
constexpr int kAxialLoad = 0;
constexpr int kOneSidedCurve = 2, kTwoSidedCurve = 3;
constexpr int kOneSidedCurveEP = 3, kTwoSidedCurveEP = 5;
constexpr int kUserSetLoads = 0, kUserSetCurve = 1;
// Columns of a curve.
constexpr int kMoment = 0, kCurvature = 1;

// One branch of a curve from the origin outwards, curvature and moment as
// magnitudes; False when its points do not climb in curvature.
bool AddPoint(TMomentCurvature& branch, double curvature, double moment) {
    if (!branch.Curvature.empty() && !(curvature > branch.Curvature.back()))
        return false;
    branch.Curvature.push_back(curvature);
    branch.Moment.push_back(moment);
    return true;
}

// The branches of a stored curve. A one-sided curve runs from the origin to
// its largest curvature; a two-sided one from its most negative curvature
// through the origin to its most positive.
bool ReadCurve(const TGridTable* table, bool twoSided, TCurveBending::TThrust& thrust) {
    if (!table || table->ColCount() <= kCurvature)
        return false;
    struct TPoint {
        double Curvature, Moment;
    };
    std::vector<TPoint> points;
    for (int r = 0; r < table->RowCount(); ++r)
        points.push_back({table->GetFloatValue(kCurvature, r), table->GetFloatValue(kMoment, r)});
    TMomentCurvature positive, negative;
    positive.Curvature.push_back(0.0);
    positive.Moment.push_back(0.0);
    negative = positive;
    for (const TPoint& p : points) {
        if (p.Curvature > 0 && !AddPoint(positive, p.Curvature, std::abs(p.Moment)))
            return false;
        if (!twoSided && p.Curvature < 0)
            return false;
    }
    if (twoSided)
        for (auto p = points.rbegin(); p != points.rend(); ++p)
            if (p->Curvature < 0 && !AddPoint(negative, -p->Curvature, std::abs(p->Moment)))
                return false;
    if (positive.Curvature.size() < 2)
        return false;
    thrust.Positive = std::move(positive);
    if (twoSided) {
        if (negative.Curvature.size() < 2)
            return false;
        thrust.Negative = std::move(negative);
    }
    return true;
}

// The thrust rows of one axis: each a thrust and a nested curve. Rows whose
// curve was not computed (the section does not carry the thrust) are passed
// over; none left is no law.
std::shared_ptr<const TBendingLaw> ReadThrusts(const TGridTable* rows, int curveColumn,
                                               bool twoSided) {
    if (!rows)
        return nullptr;
    std::vector<TCurveBending::TThrust> thrusts;
    for (int r = 0; r < rows->RowCount(); ++r) {
        TCurveBending::TThrust thrust;
        thrust.Axial = rows->GetFloatValue(kAxialLoad, r);
        if (ReadCurve(rows->GetDataValue(curveColumn, r), twoSided, thrust))
            thrusts.push_back(std::move(thrust));
    }
    if (thrusts.empty())
        return nullptr;
    return std::make_shared<TCurveBending>(std::move(thrusts));
}

const char* AxisName(int axis) {
    return axis == 0 ? "z-z" : "y-y";
}

class TBendingReader {
public:
    TBendingReader(const TGroupData& model, const TMainTables& tables, int section)
        : g(model), t(tables), fRow(section - 1), fWho("section " + IntToText(section)) {}

    bool Read(TSectionBending& bending, std::string& why);

private:
    bool Nonlinear(int axis, std::shared_ptr<const TBendingLaw>& law, std::string& why) const;
    bool ElastoPlastic(int axis, std::shared_ptr<const TBendingLaw>& law, std::string& why) const;
    bool ElastoPlasticCode() const {
        const TGridTable& s = *t.Sections;
        return s.GetIntValue(SectionColumn::CodeElastoPlastic, fRow) != 0 ||
               s.GetIntValue(SectionColumn::CodeElastoPlastic2, fRow) != 0;
    }
    double EI(int axis) const {
        const TGridTable& s = *t.Sections;
        const double scale = g.SIUnits() ? 1e-12 : 1.0; // mm^4 to m^4
        return s.GetFloatValue(SectionColumn::Young, fRow) * scale *
               s.GetFloatValue(axis == 0 ? SectionColumn::InertiaZZ : SectionColumn::InertiaYY,
                               fRow);
    }

    const TGroupData& g;
    const TMainTables& t;
    const int fRow;
    const std::string fWho;
};

bool TBendingReader::Read(TSectionBending& bending, std::string& why) {
    const TGridTable& s = *t.Sections;
    const bool nonlinear = s.GetIntValue(SectionColumn::Nonlinear, fRow) == 1;
    const int axes = g.K2D3D == 3 ? 2 : 1;
    for (int axis = 0; axis < axes; ++axis) {
        std::shared_ptr<const TBendingLaw>& law = axis == 0 ? bending.AboutZZ : bending.AboutYY;
        if (nonlinear && g.KNLEI == 1) {
            if (!Nonlinear(axis, law, why))
                return false;
        } else if (!nonlinear && ElastoPlasticCode()) {
            if (!ElastoPlastic(axis, law, why))
                return false;
        }
    }
    return true;
}

bool TBendingReader::Nonlinear(int axis, std::shared_ptr<const TBendingLaw>& law,
                               std::string& why) const {
    const TGridTable* record = t.Sections->GetDataValue(SectionColumn::Record, fRow);
    if (!record || record->RowCount() < 1) {
        why = fWho + " is nonlinear without its definition";
        return false;
    }
    const bool twoSided = g.KSYMEI == 1;
    if (record->GetIntValue(RecordCol::Kind, 0) == kUserDefinedEI) {
        const int set = record->GetIntValue(axis == 0 ? RecordCol::SetZZ : RecordCol::SetYY, 0);
        // Without a set the section bends with its elastic E I.
        if (set <= 0)
            return true;
        const TGridTable& sets = twoSided ? *t.NonLinearEI4 : *t.NonLinearEI1;
        if (set > sets.RowCount()) {
            why = fWho + " names moment-curvature set " + IntToText(set) +
                  ", which does not exist";
            return false;
        }
        law = ReadThrusts(sets.GetDataValue(kUserSetLoads, set - 1), kUserSetCurve, twoSided);
        if (!law) {
            why = "moment-curvature set " + IntToText(set) + " of " + fWho +
                  " has no curve that starts at the origin with ascending curvature";
            return false;
        }
        return true;
    }
    const bool plastic = record->GetIntValue(RecordCol::ElastoPlastic, 0) == 1;
    const TGridTable* table = plastic ? (twoSided ? t.NonLinearEI3_EP : t.NonLinearEI2_EP)
                                      : (twoSided ? t.NonLinearEI3 : t.NonLinearEI2);
    const int column = plastic ? (twoSided ? kTwoSidedCurveEP : kOneSidedCurveEP)
                               : (twoSided ? kTwoSidedCurve : kOneSidedCurve);
    const TGridTable* rows =
        fRow < table->RowCount() && axis < table->ColCount() ? table->GetDataValue(axis, fRow)
                                                             : nullptr;
    law = ReadThrusts(rows, column, twoSided);
    if (!law) {
        why = fWho + " has no computed moment-curvature curve for bending about " +
              AxisName(axis);
        return false;
    }
    return true;
}

bool TBendingReader::ElastoPlastic(int axis, std::shared_ptr<const TBendingLaw>& law,
                                   std::string& why) const {
    const TGridTable& s = *t.Sections;
    double capacity = s.GetFloatValue(SectionColumn::BendingMoment, fRow);
    if (axis == 1 && s.GetFloatValue(SectionColumn::MomentCapacityYY, fRow) > 0)
        capacity = s.GetFloatValue(SectionColumn::MomentCapacityYY, fRow);
    if (!(capacity > 0)) {
        why = fWho + " is elasto-plastic without a moment capacity for bending about " +
              AxisName(axis);
        return false;
    }
    law = std::make_shared<TElastoPlasticBending>(EI(axis), capacity);
    return true;
}

} // namespace

bool ReadSectionBending(const TGroupData& model, const TMainTables& tables, int section,
                        TSectionBending& bending, std::string& why) {
    bending = {};
    if (section < 1 || section > tables.Sections->RowCount()) {
        why = "a pile segment names a cross section that does not exist";
        return false;
    }
    return TBendingReader(model, tables, section).Read(bending, why);
}
