// The diagrams of one section drawn from the model's tables (the general
// mode of the diagram window), and the material laws from the stress-strain
// tables. Values are shown in the model's display units: forces, moments and
// stiffnesses in kips where the model shows kips.
#include "section/AxisLabelFormat.h"
#include "section/MCDiagrams.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "section/MCEngine.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>

namespace {

namespace SC = SectionColumn;

// Columns of the thrust rows of the result tables and of the user's sets.
constexpr int kAxialLoad = 0;
constexpr int kOneSidedMoment = 1, kOneSidedCurve = 2, kOneSidedCurveEP = 3;
constexpr int kNegativeMoment = 1, kPositiveMoment = 2, kTwoSidedCurve = 3, kTwoSidedCurveEP = 5;
constexpr int kUserSetLoads = 0, kUserSetCurve = 1;
// Columns of a curve.
constexpr int kCurveMoment = 0, kCurveCurvature = 1;

// The table in a cell; nullptr for a row or column the table does not have.
const TGridTable* Nested(const TGridTable* table, int col, int row) {
    if (!table || row < 0 || row >= table->RowCount() || col < 0 || col >= table->ColCount())
        return nullptr;
    return table->GetDataValue(col, row);
}

std::string Shortest(double value) {
    return FloatToTextGeneral(value, 15);
}

// The record of a nonlinear Sections row; nullptr for an elastic row.
const TGridTable* NonlinearRecord(const TGridTable& sections, int row) {
    if (row < 0 || row >= sections.RowCount() || sections.GetIntValue(SC::Nonlinear, row) != 1)
        return nullptr;
    const TGridTable* record = Nested(&sections, SC::Record, row);
    return record && record->RowCount() > 0 ? record : nullptr;
}

} // namespace

bool TMCDiagrams::RowHasInteraction(int row) {
    const TGridTable* record = NonlinearRecord(*MainTables().Sections, row);
    return record && record->GetIntValue(NLCol::isection, 0) != nkUserEI;
}

void TMCDiagrams::AssignSection(int kodeaxis, int koderange) {
    ClearDiagrams(true);
    plotinter = false;
    nthrustoutput = nthrustoutputs = 0;
    thrustsoutput.clear();
    TMaxima maxima;
    const TGridTable& sections = *MainTables().Sections;
    const int row = isection - 1;
    if (row >= 0 && row < sections.RowCount()) {
        if (sections.GetIntValue(SC::Nonlinear, row) != 1)
            AssignElastic(kodeaxis, maxima);
        else if (const TGridTable* record = NonlinearRecord(sections, row);
                 record && record->GetIntValue(NLCol::isection, 0) == nkUserEI)
            AssignUserSet(kodeaxis, koderange, maxima);
        else
            AssignGenerated(kodeaxis, koderange, maxima);
    }
    FormatChartLabels(maxima.curv, maxima.stiff, maxima.moment, maxima.axial, maxima.bend);
}

void TMCDiagrams::AddTableCurve(int k, const TGridTable* curve, int koderange, TMaxima& maxima,
                                int ksymei) {
    for (TDiagramChart* chart : {&ChartMomentCurv, &ChartStiffCurv, &ChartStiffMoment})
        chart->SeriesAt(k);
    if (!curve || curve->ColCount() <= kCurveCurvature)
        return;
    const double scale = Kips() ? 0.001 : 1.0;
    for (int r = 0; r < curve->RowCount(); ++r) {
        double M = curve->GetFloatValue(kCurveMoment, r);
        double c = curve->GetFloatValue(kCurveCurvature, r);
        if (ksymei == 1) {
            if ((koderange == 1 && M < 0) || (koderange == 2 && M > 0))
                continue;
            if (koderange == 2 && ShowAsPositive) {
                M = -M;
                c = -c;
            }
        }
        AddCurvePoint(k, M * scale, c, maxima);
    }
}

// A user-defined EI section: the curves of its set for the axis, one per
// axial load, or without a set a straight line of its elastic stiffness.
// The set table in use is the two-sided one when non-symmetric sections are
// considered; its curves are then shown by range as generated ones are.
void TMCDiagrams::AssignUserSet(int kodeaxis, int koderange, TMaxima& maxima) {
    const TGridTable& sections = *MainTables().Sections;
    const int row = isection - 1;
    const TGridTable* record = NonlinearRecord(sections, row);
    const int s = record->GetIntValue(kodeaxis == 1 ? NLCol::IndexYY : NLCol::IndexZZ, 0);
    const int ksymei = ModelKSYMEI();
    const TGridTable* sets = ksymei == 1 ? MainTables().NonLinearEI4 : MainTables().NonLinearEI1;
    const double scale = Kips() ? 0.001 : 1.0;
    if (const TGridTable* loads = s > 0 ? Nested(sets, kUserSetLoads, s - 1) : nullptr) {
        plotinter = true;
        nthrustoutput = loads->RowCount();
        for (int p = 0; p < nthrustoutput; ++p) {
            const double P = loads->GetFloatValue(kAxialLoad, p) * scale;
            thrustsoutput.push_back(P);
            AddTableCurve(p, Nested(loads, kUserSetCurve, p), koderange, maxima, ksymei);
            TitleSeries(p, Shortest(P) + ThrustSuffix());
        }
        nthrustoutputs = nthrustoutput;
        return;
    }
    nthrustoutput = nthrustoutputs = 1;
    const double I = sections.GetFloatValue(kodeaxis == 1 ? SC::InertiaYY : SC::InertiaZZ, row);
    const double EI = sections.GetFloatValue(SC::Young, row) * (kodeunits == 2 ? I / 1e12 : I);
    AddElasticLine(0, "Section", EI * scale, false, 0, maxima);
}

// A computed section: per thrust its curve, its elasto-plastic curve when
// the section asks for one and it was fitted, and its capacities.
void TMCDiagrams::AssignGenerated(int kodeaxis, int koderange, TMaxima& maxima) {
    const TMainTables& tables = MainTables();
    const int row = isection - 1;
    const TGridTable* record = NonlinearRecord(*tables.Sections, row);
    const bool elastoPlastic = record && record->GetIntValue(NLCol::EquivElastoplastic, 0) == 1;
    const int ksymei = ModelKSYMEI();
    const TGridTable* sets =
        Nested(ksymei == 1 ? tables.NonLinearEI3 : tables.NonLinearEI2, kodeaxis, row);
    const TGridTable* setsEP =
        Nested(ksymei == 1 ? tables.NonLinearEI3_EP : tables.NonLinearEI2_EP, kodeaxis, row);
    const int curveColumn = ksymei == 1 ? kTwoSidedCurve : kOneSidedCurve;
    const int curveColumnEP = ksymei == 1 ? kTwoSidedCurveEP : kOneSidedCurveEP;
    const double scale = Kips() ? 0.001 : 1.0;
    TChartSeries& interaction = ChartAxialMoment.SeriesAt(0);
    interaction.Title = "P-M";
    auto addInteraction = [&](double M, double P) {
        interaction.Points.push_back({M, P});
        maxima.axial = std::max(maxima.axial, P);
        if (std::fabs(M) > std::fabs(maxima.bend))
            maxima.bend = M;
    };

    plotinter = true;
    nthrustoutput = sets ? sets->RowCount() : 0;
    int k = 0;
    for (int p = 0; p < nthrustoutput; ++p) {
        const double P = sets->GetFloatValue(kAxialLoad, p) * scale;
        thrustsoutput.push_back(P);
        const std::string title = Shortest(P) + ThrustSuffix();
        AddTableCurve(k, Nested(sets, curveColumn, p), koderange, maxima, ksymei);
        TitleSeries(k++, title);
        // A curve that gave no elasto-plastic fit has no points there.
        const TGridTable* curveEP = elastoPlastic ? Nested(setsEP, curveColumnEP, p) : nullptr;
        if (curveEP && curveEP->RowCount() > 0) {
            AddTableCurve(k, curveEP, koderange, maxima, ksymei);
            TitleSeries(k++, title + ",  Elasto-Plastic");
        }
        // One-sided: the capacity; two-sided: the negative one, the positive
        // ones follow back from the last thrust.
        addInteraction(
            sets->GetFloatValue(ksymei == 1 ? kNegativeMoment : kOneSidedMoment, p) * scale, P);
    }
    if (ksymei == 1)
        for (int p = nthrustoutput - 1; p >= 0; --p)
            addInteraction(sets->GetFloatValue(kPositiveMoment, p) * scale,
                           sets->GetFloatValue(kAxialLoad, p) * scale);
    nthrustoutputs = k;
}

// An elastic section: one line, or a top and a bottom line when tapered, of
// E I, bending at its moment capacity when it has one.
void TMCDiagrams::AssignElastic(int kodeaxis, TMaxima& maxima) {
    const TGridTable& sections = *MainTables().Sections;
    const int row = isection - 1;
    const bool tapered = sections.GetIntValue(SC::Tapered, row) != 0;
    const bool capacity = sections.GetIntValue(SC::SpecMomentCapacity, row) == 1;
    const double scale = Kips() ? 0.001 : 1.0;
    auto line = [&](int k, const char* title, int young, int inertiaZZ, int inertiaYY, int moment) {
        const double I = sections.GetFloatValue(kodeaxis == 1 ? inertiaYY : inertiaZZ, row);
        const double EI = sections.GetFloatValue(young, row) * (kodeunits == 2 ? I / 1e12 : I);
        AddElasticLine(k, title, EI * scale, capacity, sections.GetFloatValue(moment, row) * scale,
                       maxima);
    };
    plotinter = false;
    line(0, tapered ? "Top" : "Section", SC::Young, SC::InertiaZZ, SC::InertiaYY,
         SC::BendingMoment);
    if (tapered)
        line(1, "Bottom", SC::Young1, SC::InertiaZZ1, SC::InertiaYY1, SC::BendingMoment1);
    nthrustoutput = nthrustoutputs = tapered ? 2 : 1;
}

void TMCDiagrams::AddElasticLine(int k, const std::string& title, double EI, bool capacity,
                                 double Mc, TMaxima& maxima) {
    // The reference curvature of a line without a capacity.
    const double c0 = kodeunits == 2 ? 0.000001 / 0.0254 : 0.000001;
    TChartSeries& mc = ChartMomentCurv.SeriesAt(k);
    TChartSeries& sc = ChartStiffCurv.SeriesAt(k);
    TChartSeries& sm = ChartStiffMoment.SeriesAt(k);
    mc.Title = title;
    mc.InLegend = true;
    // Without a stiffness the capacity gives no yield curvature.
    if (capacity && EI != 0) {
        const double cy = Mc / EI;
        mc.Points = {{0, 0}, {cy, Mc}, {2 * cy, Mc}};
        sc.Points = {{0, EI}, {cy, EI}, {2 * cy, EI / 2}};
        sm.Points = {{0, EI}, {Mc, EI}, {Mc, EI / 2}};
    } else {
        mc.Points = {{0, 0}, {c0, EI * c0}};
        sc.Points = {{0, EI}, {c0, EI}};
        sm.Points = {{0, EI}, {EI * c0, EI}};
    }
    for (const TChartPoint& point : mc.Points) {
        maxima.curv = std::max(maxima.curv, point.X);
        maxima.moment = std::max(maxima.moment, point.Y);
    }
    for (const TChartPoint& point : sc.Points)
        maxima.stiff = std::max(maxima.stiff, point.Y);
}

void TMCDiagrams::AssignStressStrain() {
    struct TLaw {
        const char* Title;
        const char* Series;
        int Points;
    };
    static const TLaw laws[] = {
        {"Stress Strain Curve, Concrete", "Concrete", 101},
        {"Stress Strain Curve, Concrete", "Unconfined Concrete", 101},
        {"Stress Strain Curve, Reinforcement Steel", "Steel", 61},
        {"Stress Strain Curve, Strand Steel", "Steel", 101},
        {"Stress Strain Curve, Steel Section", "Steel", 61},
        {"Stress Strain Curve, Steel Casing", "Steel", 61},
    };
    const bool si = kodeunits == 2;
    const char* stressUnit = si ? " (kPa)" : Kips() ? " (ksi)" : " (psi)";
    TDiagramChart& chart = ChartStressStrain;
    chart.Clear();
    chart.SeriesAt(1);
    chart.Left.Title = std::string("Stress") + stressUnit;
    chart.Bottom.Title = std::string("Strain") + (si ? " (m/m)" : " (in/in)");
    chart.Legend = typestress == 2;
    double largestStress = 0, largestStrain = 0;
    if (typestress >= 1 && typestress <= 6) {
        const TLaw& law = laws[typestress - 1];
        chart.Title = law.Title;
        const double scale = Kips() ? 0.001 : 1.0;
        auto plot = [&](const TGridTable& table, TChartSeries& series, const char* title) {
            series.Title = title;
            series.InLegend = chart.Legend;
            const int n = std::min(law.Points, table.RowCount());
            for (int r = 0; r < n; ++r) {
                const double strain = table.GetFloatValue(0, r);
                const double stress = table.GetFloatValue(1, r) * scale;
                series.Points.push_back({strain, stress});
                largestStress = std::max(largestStress, stress);
                largestStrain = std::max(largestStrain, strain);
            }
        };
        plot(*MainTables().StressStrain, chart.Series[0], law.Series);
        if (typestress == 2)
            plot(*MainTables().StressStrain2, chart.Series[1], "Confined Concrete");
    } else {
        chart.Title = "Stress-Strain Curve";
    }
    chart.Left.Format = ValueAxisFormat(largestStress);
    chart.Bottom.Format = CurvatureAxisFormat(largestStrain);
}
