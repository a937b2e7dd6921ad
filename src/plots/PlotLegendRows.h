#pragma once

#include "plots/PlotScene.h"

#include <string>
#include <vector>

class TGraphPlot;

// The rows of a plot window's legend. Row r and the r-th curve item of the
// window's menu stand for the same main curve (TLegendRow::Curve); the rows
// are made when the window opens and changed only by "&Edit Legend" and
// "&Active Curves".

// The curves a window with LimitActive keeps active as it opens.
inline constexpr int kActiveCurveLimit = 20;

// The marks of "Active Curves": an active curve, an inactive one (two blanks
// before the colon). A curve is active exactly when its mark reads kActiveMark.
inline constexpr const char* kActiveMark = " yes : ";
inline constexpr const char* kInactiveMark = " no  : ";

// As a window opens with LimitActive: the curves after the first 20 become
// inactive, and stay so for the next window of the graph.
void LimitActiveCurves(TGraphPlot& graph);

// The curve names handed to "Legend" and "Active Curves": every main curve's
// LineName, active or not, in curve order.
std::vector<std::string> CurveNames(const TGraphPlot& graph);

// "Legend" confirmed: every main curve takes its name as its own, and the
// row of each active curve (by its rank among the active curves) its text.
// Names beyond the curves, and curves beyond the names, are left alone.
void ApplyCurveNames(TGraphPlot& graph, std::vector<TLegendRow>& rows,
                     const std::vector<std::string>& names);

// The marks handed to "Active Curves", one a main curve.
std::vector<std::string> ActiveMarks(const TGraphPlot& graph);

// "Active Curves" confirmed: each curve becomes active exactly when its mark
// reads " yes : "; the rows become the active curves in order, each named by
// its LineName (no rewriting by onGetCaption).
void ApplyActiveMarks(TGraphPlot& graph, std::vector<TLegendRow>& rows,
                      const std::vector<std::string>& marks);
