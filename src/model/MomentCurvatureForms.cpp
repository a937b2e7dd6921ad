// The one-sided and two-sided forms of the moment-curvature tables.
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <optional>

namespace {

// Columns of a curve (MomentCurvature1).
constexpr int kMoment = 0;
constexpr int kCurvature = 1;

// A one-sided curve P0 ... P(n-1) mirrored through the origin: -P(n-1) ...
// -P0, then P1 ... P(n-1); -P0 is the origin when the curve starts there.
void MirrorCurve(const TGridTable& oneSided, TGridTable& twoSided) {
    const int n = oneSided.RowCount();
    twoSided.SetRowCount(n == 0 ? 0 : 2 * n - 1);
    // Each point is read once: the imports mirror curves by the thousand.
    const TColumn& moments = oneSided.Columns(kMoment);
    const TColumn& curvatures = oneSided.Columns(kCurvature);
    TColumn& toMoments = twoSided.Columns(kMoment);
    TColumn& toCurvatures = twoSided.Columns(kCurvature);
    for (int k = 0; k < n; ++k) {
        const double moment = moments.GetFloatValue(k);
        const double curvature = curvatures.GetFloatValue(k);
        toMoments.SetFloatValue(n - 1 - k, -moment);
        toCurvatures.SetFloatValue(n - 1 - k, -curvature);
        if (k > 0) {
            toMoments.SetFloatValue(n - 1 + k, moment);
            toCurvatures.SetFloatValue(n - 1 + k, curvature);
        }
    }
}

// The branch of a two-sided curve from its first point of zero curvature.
// Without one (a curve computed or typed without the origin) the branch is
// the origin followed by the points of positive curvature.
void ExtractBranch(const TGridTable& twoSided, TGridTable& oneSided) {
    const int m = twoSided.RowCount();
    int first = 0;
    while (first < m && twoSided.GetFloatValue(kCurvature, first) != 0.0)
        ++first;
    const bool hasOrigin = first < m;
    if (!hasOrigin) {
        first = 0;
        while (first < m && twoSided.GetFloatValue(kCurvature, first) <= 0.0)
            ++first;
    }
    const int added = hasOrigin || m == 0 ? 0 : 1;
    oneSided.SetRowCount(m - first + added);
    if (added) {
        oneSided.SetFloatValue(kMoment, 0, 0.0);
        oneSided.SetFloatValue(kCurvature, 0, 0.0);
    }
    for (int k = first; k < m; ++k) {
        oneSided.SetFloatValue(kMoment, added + k - first, twoSided.GetFloatValue(kMoment, k));
        oneSided.SetFloatValue(kCurvature, added + k - first,
                               twoSided.GetFloatValue(kCurvature, k));
    }
}

// How one row of a set table (one axial load) converts: its values, and the
// curve from the source's curve column into the target's.
struct TSetRowRule {
    void (*CopyValues)(const TGridTable& source, TGridTable& target, int row);
    int SourceCurve;
    int TargetCurve;
    void (*ConvertCurve)(const TGridTable& source, TGridTable& target);
};

void ConvertSetTable(const TGridTable& source, TGridTable& target, const TSetRowRule& rule) {
    target.SetRowCount(source.RowCount());
    for (int row = 0; row < source.RowCount(); ++row) {
        rule.CopyValues(source, target, row);
        const TGridTable* from = source.GetDataValue(rule.SourceCurve, row);
        TGridTable* to = target.GetDataValue(rule.TargetCurve, row);
        if (from && to)
            rule.ConvertCurve(*from, *to);
    }
}

// The target takes the source's row count; then the set tables of the first
// columns of every outer row (or of outer row onlyRow alone) convert.
void ConvertPair(const TGridTable& source, TGridTable& target, int columns, const TSetRowRule& rule,
                 std::optional<int> onlyRow = std::nullopt) {
    target.SetRowCount(source.RowCount());
    columns = std::min({columns, source.ColCount(), target.ColCount()});
    for (int row = 0; row < target.RowCount(); ++row) {
        if (onlyRow && row != *onlyRow)
            continue;
        for (int column = 0; column < columns; ++column) {
            const TGridTable* from = source.GetDataValue(column, row);
            TGridTable* to = target.GetDataValue(column, row);
            if (from && to)
                ConvertSetTable(*from, *to, rule);
        }
    }
}

// Set tables of the user sets (SetMomentCurvature1): axial load, curve.
void CopyAxialLoad(const TGridTable& source, TGridTable& target, int row) {
    target.SetFloatValue(0, row, source.GetFloatValue(0, row));
}

// Generated curves: one-sided axial load, moment, curve; two-sided axial
// load, negative moment, positive moment, curve.
void GeneratedToTwoSided(const TGridTable& source, TGridTable& target, int row) {
    const double moment = source.GetFloatValue(1, row);
    target.SetFloatValue(0, row, source.GetFloatValue(0, row));
    target.SetFloatValue(1, row, -moment);
    target.SetFloatValue(2, row, moment);
}

void GeneratedToOneSided(const TGridTable& source, TGridTable& target, int row) {
    target.SetFloatValue(0, row, source.GetFloatValue(0, row));
    target.SetFloatValue(1, row, source.GetFloatValue(2, row));
}

// Elasto-plastic curves: one-sided axial load, moment, yield index, curve;
// two-sided axial load, negative and positive moment, the two yield indexes,
// curve.
void ElastoPlasticToTwoSided(const TGridTable& source, TGridTable& target, int row) {
    GeneratedToTwoSided(source, target, row);
    const int yield = source.GetIntValue(2, row);
    target.SetIntValue(3, row, yield);
    target.SetIntValue(4, row, yield);
}

void ElastoPlasticToOneSided(const TGridTable& source, TGridTable& target, int row) {
    GeneratedToOneSided(source, target, row);
    target.SetIntValue(2, row, source.GetIntValue(4, row));
}

const TSetRowRule kUserSetsToTwoSided{CopyAxialLoad, 1, 1, MirrorCurve};
const TSetRowRule kUserSetsToOneSided{CopyAxialLoad, 1, 1, ExtractBranch};
const TSetRowRule kGeneratedToTwoSided{GeneratedToTwoSided, 2, 3, MirrorCurve};
const TSetRowRule kGeneratedToOneSided{GeneratedToOneSided, 3, 2, ExtractBranch};
const TSetRowRule kElastoPlasticToTwoSided{ElastoPlasticToTwoSided, 3, 5, MirrorCurve};
const TSetRowRule kElastoPlasticToOneSided{ElastoPlasticToOneSided, 5, 3, ExtractBranch};

} // namespace

void TGroupData::ConvertNLE1E4n(int i1) {
    TMainTables& t = MainTables();
    ConvertPair(*t.NonLinearEI1, *t.NonLinearEI4, 1, kUserSetsToTwoSided, i1);
}

void TGroupData::ConvertNLE1E4() {
    TMainTables& t = MainTables();
    ConvertPair(*t.NonLinearEI1, *t.NonLinearEI4, 1, kUserSetsToTwoSided);
}

void TGroupData::ConvertNLE4E1() {
    TMainTables& t = MainTables();
    ConvertPair(*t.NonLinearEI4, *t.NonLinearEI1, 1, kUserSetsToOneSided);
}

// The second bending axis (column 1) only in three-dimensional analysis.
void TGroupData::ConvertNLE2E3() {
    TMainTables& t = MainTables();
    ConvertPair(*t.NonLinearEI2, *t.NonLinearEI3, K2D3D == 3 ? 2 : 1, kGeneratedToTwoSided);
}

void TGroupData::ConvertNLE3E2() {
    TMainTables& t = MainTables();
    ConvertPair(*t.NonLinearEI3, *t.NonLinearEI2, K2D3D == 3 ? 2 : 1, kGeneratedToOneSided);
}

void TGroupData::ConvertNLE2E3_EP() {
    TMainTables& t = MainTables();
    ConvertPair(*t.NonLinearEI2_EP, *t.NonLinearEI3_EP, K2D3D == 3 ? 2 : 1,
                kElastoPlasticToTwoSided);
}

void TGroupData::ConvertNLE3E2_EP() {
    TMainTables& t = MainTables();
    ConvertPair(*t.NonLinearEI3_EP, *t.NonLinearEI2_EP, K2D3D == 3 ? 2 : 1,
                kElastoPlasticToOneSided);
}
