#pragma once

#include <string>
#include <vector>

// Korvan 2022 input files for the tests, written line by line as the import
// reads them: each value on a line of its own unless the format lists it on
// a shared line.

// Joins the lines, each ended by a line break.
std::string KorvanLines(const std::vector<std::string>& lines);

// The record lines of a section after its title and code (the concrete
// lines of a concrete section, the bar, strand and option lines included).
namespace KorvanRecord {
// A circular concrete section (code 1) with no bars.
std::string Circular(double length, double diameter, double fc = 4000);
// A rectangular concrete section (code 0) of width and height, no bars.
std::string Rectangular(double length, double width, double height, double fc = 4000);
// Code 1 with "Rebar in circle": n bars, bundles of k, bar diameter and area, cover.
std::string CircularWithBars(double length, double diameter, int n, int k, double barDiameter,
                             double barArea, double cover);
// Code 0 with "Rebar in Rectangular Layout".
std::string RectangularWithBars(double length, double width, double height, int n, int nx, int ny,
                                double barDiameter, double barArea, double cover);
// Code 5 with automatic strands of the type and size (circle layout).
std::string PrestressedCircular(double length, double diameter, int type, int size, int n);
// Code 13 or -13: one curve per thrust, points as (moment, value) pairs.
std::string UserCurves(double length, double diameter, const std::vector<double>& thrusts,
                       const std::vector<std::vector<std::pair<double, double>>>& curves);
// Code 15 or 16: a steel H section.
std::string SteelH(double length, double height, double width, double flange, double web);
} // namespace KorvanRecord

struct TKorvanTestSection {
    int Code;
    std::string Record;
};

struct TKorvanTestLayer {
    int Code;
    double Top, Bottom;
    // The property lines of top and bottom, and for code 18 the point lines
    // after each.
    std::vector<std::string> Lines;
};

// A sections block and its records.
std::string KorvanSectionsBlock(const std::vector<TKorvanTestSection>& sections);
std::string KorvanSoilBlock(const std::vector<TKorvanTestLayer>& layers);
