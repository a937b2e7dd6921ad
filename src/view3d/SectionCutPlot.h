#pragma once

#include "view3d/ContourQuantities.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the section-cut window shows of the stations of the cut: the value
// at a position along it, the chart's titles, value format and line colours,
// the slider's mapping, and the cut being typed against the one applied.

// The value at distance s along the cut: between the two stations around
// it, linear where both lie in plates, that station's where one does;
// nothing before the first station, beyond the last, or where neither
// station lies in a plate.
std::optional<double> SectionCutValueAt(const std::vector<double>& dist,
                                        const std::vector<int>& elem,
                                        const std::vector<double>& values, double s);

// The largest magnitude of the station values charted (those in plates).
double SectionCutLargestValue(const std::vector<int>& elem, const std::vector<double>& values);
// The value axis format by that magnitude: "#.00 E+0" below 1e-5 and from
// 1,000,000 on, else "#,##0.######".
std::string_view SectionCutAxisFormat(double largest);
// "Moment yy (kN-m/m)": the quantity and its units in parentheses.
std::string SectionCutValueTitle(int type, int index, TResultUnits units);
std::string SectionCutDistanceTitle(bool siUnits);

// The slider (0 to 100) for a position along a cut of the total length, and
// back; a cut of length 0 has the slider at 0 and every position at 0.
int SectionCutSlider(double s, double total);
double SectionCutPosition(int slider, double total);

// The line colours by name with their RGB values.
struct TCutLineColour {
    const char* Name;
    unsigned Rgb;
};
const std::vector<TCutLineColour>& SectionCutLineColours();
// The colour of index i, black outside the list.
unsigned SectionCutLineRgb(int i);

// The cut in plan and its steps, as applied or as typed.
struct TCutGeometry {
    double StartY = 0.0;
    double StartZ = 0.0;
    double EndY = 0.0;
    double EndZ = 0.0;
    int Ninc = 100;
    bool operator==(const TCutGeometry&) const = default;
};

// The cut as typed against the one applied: "Apply" is wanted exactly while
// they differ.
class TSectionCutEdit {
public:
    static constexpr int MaxSteps = 10000;
    static constexpr const char* StepsRefused =
        "\"# Inc.\" takes a whole number of steps from 1 to 10000.";

    void Load(const TCutGeometry& applied) { fApplied = fPending = applied; }
    void SetStartY(double v) { fPending.StartY = v; }
    void SetStartZ(double v) { fPending.StartZ = v; }
    void SetEndY(double v) { fPending.EndY = v; }
    void SetEndZ(double v) { fPending.EndZ = v; }
    // The typed count rounded; false, and nothing kept, outside 1 to
    // MaxSteps.
    bool SetSteps(double typed);
    bool ApplyWanted() const { return !(fPending == fApplied); }
    void Apply() { fApplied = fPending; }
    const TCutGeometry& Applied() const { return fApplied; }
    const TCutGeometry& Pending() const { return fPending; }

private:
    TCutGeometry fApplied;
    TCutGeometry fPending;
};
