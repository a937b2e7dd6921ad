// The charts of the moment-curvature diagram window as data: their titles,
// axis titles and formats, the points of a curve in the three curve charts
// and the flags of the curve lists.
#include "section/AxisLabelFormat.h"
#include "section/MCDiagrams.h"

#include "model/GrpData.h"

#include <algorithm>
#include <cmath>

// Grows the list on demand: asking an empty chart for series 3 creates series 0 to 3, all without
// points. The index must not be negative, and growing may move the series, so a reference from an
// earlier call should not be kept across one with a higher index.
TChartSeries& TDiagramChart::SeriesAt(int i) {
    if (int(Series.size()) <= i)
        Series.resize(std::size_t(i) + 1);
    return Series[std::size_t(i)];
}

// Counts only series with points, since AddCurvePoint and ClearDiagrams also create empty ones.
int TDiagramChart::FilledSeries() const {
    return int(std::count_if(Series.begin(), Series.end(),
                             [](const TChartSeries& s) { return !s.Points.empty(); }));
}

// An index outside the list is ignored. A flag that holds anything but Shown becomes Shown.
void TMCCurveList::Toggle(int i) {
    if (i < 0 || i >= Count())
        return;
    std::string& flag = Flags[std::size_t(i)];
    flag = flag == Shown ? Hidden : Shown;
}

void TMCCurveList::SetAll(bool shown) {
    std::fill(Flags.begin(), Flags.end(), shown ? Shown : Hidden);
}

bool TMCCurveList::IsShown(int i) const {
    return i >= 0 && i < Count() && Flags[std::size_t(i)] == Shown;
}

// An index without a flag is written as Shown here, whereas IsShown answers false for it.
std::string TMCCurveList::ItemText(int i, const std::string& title) const {
    const std::string flag = i >= 0 && i < Count() ? Flags[std::size_t(i)] : Shown;
    return flag + "   " + title;
}

TMCDiagrams::TMCDiagrams() {
    ChartMomentCurv.Title = "Moment-Curvature Diagram";
    ChartStiffCurv.Title = "Bending Stiffness-Curvature Diagram";
    ChartStiffMoment.Title = "Bending Stiffness-Moment Diagram";
    ChartAxialMoment.Title = "Interaction Diagram";
    ChartAxialMoment.Legend = false;
    ChartStressStrain.Title = "Stress-Strain Curve";
    ChartStressStrain.Legend = false;
}

// Without group data the answer is 0.
int TMCDiagrams::ModelKSYMEI() {
    return GroupData ? GroupData->KSYMEI : 0;
}

// SI takes precedence over the kips setting, and without group data the forces are in pounds. The
// result indexes the tables in ThrustSuffix and ClearDiagrams, so their entries must follow the
// order of the enumerators.
TMCDiagrams::TUnitSystem TMCDiagrams::Units() const {
    if (kodeunits == 2)
        return usSI;
    return GroupData && GroupData->UseKipsLoading == 1 ? usKips : usPounds;
}

std::string TMCDiagrams::ThrustSuffix() const {
    static const char* const suffixes[] = {" lbs", " kips", " kN"};
    return suffixes[Units()];
}

void TMCDiagrams::ClearDiagrams(bool blankBeforeUnits) {
    for (TDiagramChart* chart : {&ChartMomentCurv, &ChartStiffCurv, &ChartStiffMoment})
        chart->Clear();
    ChartAxialMoment.Clear();
    // The interaction chart keeps one series even while it has no points.
    ChartAxialMoment.SeriesAt(0);

    struct TUnits {
        const char *Moment, *Curvature, *Stiffness, *Force;
    };
    static const TUnits units[] = {{"in-lb", "rad/in", "lb-in2", "lb"},
                                   {"in-kips", "rad/in", "kips-in2", "kips"},
                                   {"m-kN", "rad/m", "kN-m2", "kN"}};
    const TUnits& u = units[Units()];
    // The flag changes only the spacing of the titles: "Bending Moment (in-lb)" with the blank,
    // "Bending Moment(in-lb)" without it.
    const std::string open = blankBeforeUnits ? " (" : "(";
    auto title = [&](const char* name, const char* unit) {
        return std::string(name) + open + unit + ")";
    };
    const std::string moment = title("Bending Moment", u.Moment);
    // The moment title is passed twice because the interaction chart's bottom axis, the last
    // argument, also shows a bending moment.
    SetAxisTexts(&TChartAxis::Title, title("Bending Curvature", u.Curvature),
                 title("Bending Stiffness", u.Stiffness), moment, title("Axial Force", u.Force),
                 moment);
}

// Adds one point of curve k to the three charts and widens the running maxima. The stiffness is
// the secant value M / c: a moment of 1e6 at a curvature of 0.0005 gives 2e9.
void TMCDiagrams::AddCurvePoint(int k, double M, double c, TMaxima& maxima) {
    ChartMomentCurv.SeriesAt(k).Points.push_back({c, M});
    double EI = 0;
    // Near the origin the quotient would divide by almost nothing, so the point goes to the
    // moment-curvature chart alone and EI stays 0, which cannot raise the stiffness maximum.
    if (std::fabs(c) > OriginCurvature) {
        EI = M / c;
        ChartStiffCurv.SeriesAt(k).Points.push_back({c, EI});
        ChartStiffMoment.SeriesAt(k).Points.push_back({M, EI});
    } else {
        // The series exist in all three charts, also when the stiffness
        // charts get no point of this curve.
        ChartStiffCurv.SeriesAt(k);
        ChartStiffMoment.SeriesAt(k);
    }
    // The maxima compare signed values, so a negative curvature or moment does not raise them.
    maxima.curv = std::max(maxima.curv, c);
    maxima.stiff = std::max(maxima.stiff, EI);
    maxima.moment = std::max(maxima.moment, M);
}

// Titles series k in all three curve charts alike, creating it where it does not exist yet.
void TMCDiagrams::TitleSeries(int k, const std::string& title) {
    for (TDiagramChart* chart : {&ChartMomentCurv, &ChartStiffCurv, &ChartStiffMoment}) {
        TChartSeries& series = chart->SeriesAt(k);
        series.Title = title;
        series.InLegend = true;
    }
}

void TMCDiagrams::ResetCurveLists() {
    for (TMCCurveList* list : {&kodelines, &kodelinesBC, &kodelinesBM})
        list->Reset(nthrustoutputs);
}

// Resets only a list whose length no longer matches the number of thrust outputs, so the user's
// choice of curves survives when the number is unchanged. ResetCurveLists discards it in any case.
void TMCDiagrams::KeepCurveLists() {
    for (TMCCurveList* list : {&kodelines, &kodelinesBC, &kodelinesBM})
        if (list->Count() != nthrustoutputs)
            list->Reset(nthrustoutputs);
}

// The interaction chart's moment axis gets a format from its own maximum, bendmax, as its range
// may differ from that of the curves.
void TMCDiagrams::FormatChartLabels(double curvmax, double stiffmax, double momentmax,
                                    double axialmax, double bendmax) {
    SetAxisTexts(&TChartAxis::Format, std::string(CurvatureAxisFormat(curvmax)),
                 std::string(ValueAxisFormat(stiffmax)), std::string(ValueAxisFormat(momentmax)),
                 std::string(ValueAxisFormat(axialmax)), std::string(ValueAxisFormat(bendmax)));
}

// What each axis of the four diagrams shows.
void TMCDiagrams::SetAxisTexts(std::string TChartAxis::*text, const std::string& curvature,
                               const std::string& stiffness, const std::string& moment,
                               const std::string& force, const std::string& capacity) {
    // The member pointer selects the text to set, Title or Format, so titles and formats share
    // this one assignment of quantities to axes.
    ChartMomentCurv.Bottom.*text = curvature;
    ChartMomentCurv.Left.*text = moment;
    ChartStiffCurv.Bottom.*text = curvature;
    ChartStiffCurv.Left.*text = stiffness;
    ChartStiffMoment.Bottom.*text = moment;
    ChartStiffMoment.Left.*text = stiffness;
    // The interaction chart plots axial force upwards against moment, and its bottom axis is the
    // only one to use capacity.
    ChartAxialMoment.Bottom.*text = capacity;
    ChartAxialMoment.Left.*text = force;
}
