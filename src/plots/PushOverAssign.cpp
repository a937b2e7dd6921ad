/*
 * Turns a push-over case's results into graph curves in the model's units. AssignPushOverPlot
 * picks one of three layouts from the request's type; the first two read whole curves through
 * AlongPile and PileCurve, the third builds a single curve point by point with Horizontal and
 * Vertical. One listed flag is handed down through these calls by reference and decides the
 * returned status, so a single pile that lists the variable is enough for Filled. Request numbers
 * of piles and points are 1-based and become indices here.
 */
#include "plots/PushOverAssign.h"

#include "plots/GraphPlot.h"
#include "results/PushOverCase.h"

#include <algorithm>
#include <array>

namespace {

// Column 0 of a station row is the distance, which is why a 3-D code maps to code + 1. A 2-D code
// picks from the same row layout through this table: code 4, the bending moment, reads column 9,
// as code 8 does in 3-D.
constexpr int kDistance = 0;
constexpr std::array<int, 11> kColumns2D = {1, 2, 5, 6, 9, 12, 15, 18, 19, 20, 22};

// The values of one pile at one point along its nodes; nothing when the
// point has no values along the piles.
std::vector<TFloatPoint> AlongPile(const TPushOverCase& record, int point, int pile, int column,
                                   const std::vector<int>& increments, bool& listed) {
    // These tests must come before the indexing of Steps and increments below. An early return
    // leaves listed as it was, so an empty point does not undo what another pile has set.
    if (!record.HasResults(point) || pile < 0 || pile >= static_cast<int>(increments.size()))
        return {};
    return PileCurve(record.Steps[point], pile, column, increments[pile], listed);
}

// The x of a location plot: the load factor or a cap displacement.
double Horizontal(const TPushOverCase& record, int point, int nvarh) {
    // Code 0 is the load factor and code n the cap displacement n - 1, so 3 reads
    // CapDisplacement[2]. A code beyond Ndof falls back to the load factor.
    if (nvarh <= 0 || nvarh > record.Ndof)
        return record.Factors[point];
    return record.Steps[point].CapDisplacement[nvarh - 1];
}

// The y of a location plot at one point; false when it has none.
bool Vertical(const TPushOverCase& record, int point, const TPushOverPlotRequest& r,
              const std::vector<int>& increments, bool threeD, double& y, bool& listed) {
    const TResponseData& s = record.Steps[point];
    const int ndof = record.Ndof;
    // Cap and head values need no column lookup, so listed is set before the range tests; a bad
    // code there gives no points but not VariableMissing.
    if (r.codeloc == kAtPileCap) {
        listed = true;
        if (r.nvarv < 0 || r.nvarv >= 2 * ndof)
            return false;
        // The codes run through the displacements, then the forces: with Ndof 6, code 8 reads
        // CapForce[2].
        y = r.nvarv < ndof ? s.CapDisplacement[r.nvarv] : s.CapForce[r.nvarv - ndof];
        return true;
    }
    const int pile = r.ncpile - 1;
    if (r.codeloc == kAtPileHeads) {
        listed = true;
        if (!s.HasHeads || pile < 0 || pile >= static_cast<int>(s.Heads.size()) || r.nvarv < 0 ||
            r.nvarv > 2 * ndof)
            return false;
        // A head row: global movement and forces, stress; then local ones.
        y = s.Heads[pile][r.global ? r.nvarv : 2 * ndof + 1 + r.nvarv];
        // Each half of a head row holds 2 * Ndof + 1 values. With Ndof 6 the local half starts at
        // 13, so local code 6 reads entry 19.
        return true;
    }
    const std::vector<TFloatPoint> along =
        AlongPile(record, point, pile, PileVariableColumn(threeD, r.nvarv), increments, listed);
    // Node numbers start at 0 at the pile head, so a pile of 50 increments accepts 0 to 50.
    if (r.nnode < 0 || r.nnode >= static_cast<int>(along.size()))
        return false;
    y = along[r.nnode].x;
    return true;
}

} // namespace

std::vector<TFloatPoint> PileCurve(const TResponseData& response, int pile, int column,
                                   int increments, bool& listed) {
    // ColumnIndex only tells whether the pile lists the column; the value is then read at column
    // itself. The size tests guard both per-pile vectors, which may be shorter than the pile
    // number.
    if (column < 0 || pile < 0 || pile >= static_cast<int>(response.Along.size()) ||
        pile >= static_cast<int>(response.ColumnIndex.size()) ||
        response.ColumnIndex[pile][column] < 0)
        return {};
    listed = true;
    const std::vector<TPileStationRow>& rows = response.Along[pile];
    // There is one more node than increments, but fewer rows shorten the curve. A negative result
    // is raised to 0 below, since it would otherwise become a huge unsigned vector size.
    const int nodes = std::min(increments + 1, static_cast<int>(rows.size()));
    std::vector<TFloatPoint> points(std::max(nodes, 0));
    for (int s = 0; s < nodes; ++s)
        points[s] = {rows[s][column], rows[s][kDistance]};
    return points;
}

void SetGraphCurve(TGraphPlot& graph, int q, const std::vector<TFloatPoint>& points) {
    TLine& line = graph.Lines(q);
    // The copy writes in place and does not grow the line, so the count must be set first. The
    // graph must already hold curve q.
    line.SetCount(static_cast<int>(points.size()));
    std::copy(points.begin(), points.end(), line.Points().begin());
}

int PileVariableColumn(bool threeD, int code) {
    // Codes 23 and 24 of a 3-D model are the demand/capacity ratios, which
    // only the special plots offer.
    if (threeD)
        return code >= 0 && code < 25 ? code + 1 : -1;
    // The -1 for an unknown code is passed on and makes PileCurve return no points.
    return code >= 0 && code < static_cast<int>(kColumns2D.size()) ? kColumns2D[code] : -1;
}

TPushOverFill AssignPushOverPlot(const TPushOverCase& record, const TPushOverPlotRequest& r,
                                 const std::vector<int>& increments, bool threeD,
                                 TGraphPlot& SpecialPlot) {
    if (!record.AnyResults()) {
        SpecialPlot.SetLineCount(0);
        return TPushOverFill::NoResults;
    }
    bool listed = false;
    const int points = static_cast<int>(record.Steps.size());
    if (r.codetype == kVariousPiles && !record.HasResults(r.nincr - 1)) {
        SpecialPlot.SetLineCount(0);
        return TPushOverFill::NoResults;
    }
    if (r.codetype == kVariousPiles) {
        const int piles = static_cast<int>(increments.size());
        const int column = PileVariableColumn(threeD, r.nvar);
        // The line count is set before any curve is filled; curve p belongs to pile p + 1, and a
        // pile without values keeps its place as an empty curve.
        SpecialPlot.SetLineCount(piles);
        for (int p = 0; p < piles; ++p)
            SetGraphCurve(SpecialPlot, p, AlongPile(record, r.nincr - 1, p, column, increments, listed));
    } else if (r.codetype == kVariousIncrements) {
        const int column = PileVariableColumn(threeD, r.nvar);
        // Points without results also get a curve, an empty one, so that curve k stays point k +
        // 1. The conversion finds its curves by that number.
        SpecialPlot.SetLineCount(points);
        for (int k = 0; k < points; ++k)
            SetGraphCurve(SpecialPlot, k, AlongPile(record, k, r.npile - 1, column, increments, listed));
    } else {
        std::vector<TFloatPoint> curve;
        for (int k = 0; k < points; ++k) {
            double y = 0.0;
            // HasResults goes first because Vertical indexes Steps without testing the point.
            // Skipped points close up, so a position in this curve is not a point number.
            if (record.HasResults(k) && Vertical(record, k, r, increments, threeD, y, listed))
                curve.push_back({Horizontal(record, k, r.nvarh), y});
        }
        SpecialPlot.SetLineCount(1);
        SetGraphCurve(SpecialPlot, 0, curve);
    }
    return listed ? TPushOverFill::Filled : TPushOverFill::VariableMissing;
}
