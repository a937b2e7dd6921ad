#pragma once

#include <span>
#include <string>

// The display units of the chart windows. Lengths are held in inches and
// forces in pounds; the factor of a unit turns such a value into the unit.

// One unit of a "&Units" submenu: the item's name, its caption, the label
// of the axis titles and the factor from inches or pounds.
struct TChartUnit {
    const char* Item;
    const char* Caption;
    const char* Label;
    double Factor;
};

// The six length units (in, ft, yd, mm, cm, m) by index; the items of the
// depth axis end in 1, those of the plotted lengths in 3.
std::span<const TChartUnit> LengthUnits();
// The seven force units (lb, Kip, N, kN, MN, kgf, ton) by index.
std::span<const TChartUnit> ForceUnits();

// The factor and label of a unit index; 1 and "" outside the table.
double GetLengthFactor(int index);
double GetForceFactor(int index);
std::string GetLengthString(int index);
std::string GetForceString(int index);

// The units of a chart: of the depth axis, of forces, of plotted lengths.
struct TChartUnits {
    int Units1 = 0;
    int Units2 = 0;
    int Units3 = 0;
    bool operator==(const TChartUnits&) const = default;
};

// A model's default units: ft, lb and in for English models, m, kN and m for
// SI models.
TChartUnits DefaultChartUnits(bool si);

// One item of "Show &Markers": its name, caption and the spacing it sets.
struct TMarkerItem {
    const char* Item;
    const char* Caption;
    int Spacing;
};
// "&Never", then (after a separator) every increment, every 2nd, 3rd, 5th
// and 10th.
std::span<const TMarkerItem> MarkerItems();

// The marker spacing as a chart window opens on a model of npiles piles:
// with markers shown, at least every 2nd point above 500 piles, every 5th
// above 1000 and every 10th above 1500.
int MarkersForPiles(int markers, int npiles);

// A number of the lines under the plot: 5 significant digits, fixed from
// 0.00001 up to five digits before the point, else scientific.
std::string TrackingNumber(double value);
// The tracking line under the plot: "Tracking,  X: ", x, " Y: ", y, each
// with 5 significant digits in the general format.
std::string TrackingText(double x, double y);
