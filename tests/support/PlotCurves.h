/*
 * Turns literal point lists into plot lines, numbering them from 1; each line is sized before its
 * points are written by index, so an empty list gives a curve without points.
 */
#pragma once

#include "plots/GraphPlot.h"

#include <initializer_list>
#include <vector>

// Free curves of the given points, numbered 1, 2, ...
inline std::vector<TLine>
MakeCurves(std::initializer_list<std::initializer_list<TFloatPoint>> curves) {
    std::vector<TLine> lines;
    for (const auto& points : curves) {
        TLine line(static_cast<double>(lines.size() + 1));
        line.SetCount(static_cast<int>(points.size()));
        int j = 0;
        for (const TFloatPoint& p : points)
            line.Data(j++) = p;
        lines.push_back(std::move(line));
    }
    return lines;
}
