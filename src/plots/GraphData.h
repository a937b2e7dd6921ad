#pragma once

#include <span>
#include <string>

struct TFloatPoint {
    double x = 0;
    double y = 0;
};

// What is read back of a holder of curves (a result graph of the main window,
// the curve holder of the chart windows): the workbook export of graphs and
// the chart conversions read their curves, titles and units through it and
// nothing else. Curves are numbered from 0; an index outside the curves
// raises the list-index error.
class IGraphData {
public:
    virtual ~IGraphData() = default;

    // The plot's title: window caption and print job title.
    virtual const std::string& Caption() const = 0;
    virtual const std::string& XCaption() const = 0;
    virtual const std::string& YCaption() const = 0;
    // The unit-token strings of the axes ("F-L", "L2"), labelled for Units by
    // ReplaceUnitTokens.
    virtual const std::string& XUnits() const = 0;
    virtual const std::string& YUnits() const = 0;
    // 1 English labels, 2 SI labels, 3 the tokens as written.
    virtual int Units() const = 0;
    // x labelled at the top and y growing downward (depth plots).
    virtual bool XOnTop() const = 0;

    virtual int LineCount() const = 0;
    // The points of curve 0, 0 without curves.
    virtual int Count() const = 0;
    // The curve's name as its legend shows it before any rewriting.
    virtual std::string LineName(int line) const = 0;
    // The curve's points in drawing order; their number is the curve's Count.
    virtual std::span<const TFloatPoint> Points(int line) const = 0;
};
